#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program writes no files: run with an empty HOME and an empty working folder through the
# start-up, a mouse reading with a reveal, the help, a print attempt (no printing service: the
# printer message), the keyboard menus and a keyboard reading, then list both folders. Also: the
# printing library is loaded by the print attempt and not before.
#   home_test.sh APP DATA
set -euo pipefail
APP=$(realpath "$1") DATA=$(realpath "$2")
. "$(dirname "$0")/lib.sh"

run_session() {
    local home=$1 work=$2
    shift 2
    (cd "$work" && env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$home" \
        CUPS_SERVER=/nonexistent/cups.sock SOLIS_DATA_DIR=$DATA "$@" "$APP" >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err") &
    APP_PID=$!
    for _ in $(seq 200); do xdotool search --name "Solis Tarot" >/dev/null 2>&1 && break; sleep 0.05; done
    sleep 4.3; key space; sleep 1.5
    # The printing library is opened by the first print, not at start.
    local pid
    pid=$(xdotool search --name "Solis Tarot" getwindowpid | head -n1)
    CUPS_AT_START=$(grep -c libcups "/proc/$pid/maps" || true)
    click 50 43; sleep 2.6          # "A. Star"
    click 310 360; sleep 0.6        # reveal A
    click 300 460; sleep 0.5        # the layout
    click 600 28; sleep 0.5; key space; sleep 0.5   # "Z. Help", any key
    click 40 28; sleep 0.8; key space; sleep 0.5    # "P. Print": the printer message, any key
    CUPS_AFTER_PRINT=$(grep -c libcups "/proc/$pid/maps" || true)
    click 600 10; sleep 0.8         # "Esc Main"
    click 40 28; sleep 0.5          # "W. Mouse"
    key b; sleep 2.6; key a; sleep 0.5; key space; sleep 0.5
    key q
    wait_app
}

start_x
for mode in default opengl; do
    home=$E2E_TMP/home-$mode work=$E2E_TMP/work-$mode
    mkdir -p "$home" "$work"
    if [ "$mode" = default ]; then run_session "$home" "$work"; else run_session "$home" "$work" env SOLIS_OPENGL=1; fi
    [ "$APP_STATUS" = 0 ] || fail "$mode: exit status $APP_STATUS: $(cat "$E2E_TMP/app.err")"
    grep -q "printer" "$E2E_TMP/app.err" || fail "$mode: the print attempt did not reach the printer check"
    [ "$CUPS_AT_START" = 0 ] || fail "$mode: libcups was loaded at start ($CUPS_AT_START mappings)"
    [ "$CUPS_AFTER_PRINT" -gt 0 ] || fail "$mode: libcups was not loaded by the print attempt"
    echo "$mode: libcups mappings at the first menu $CUPS_AT_START, after the print attempt $CUPS_AFTER_PRINT"
    written=$(find "$home" "$work" -mindepth 1 | sed "s|$E2E_TMP/||")
    if [ "$mode" = default ]; then
        [ -z "$written" ] || fail "files written by the program: $written"
        echo "default: HOME and the working folder are empty after the run"
    else
        # For comparison only: the OpenGL stack keeps a shader cache of its own under HOME.
        echo "SOLIS_OPENGL=1: $(echo -n "$written" | grep -c . || true) entries under HOME and the working folder" \
             "($(du -sk "$home" | cut -f1) KB): $(echo "$written" | head -n3 | tr '\n' ' ')"
    fi
done
echo "home test passed"
