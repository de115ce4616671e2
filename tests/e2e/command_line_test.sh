#!/usr/bin/env bash
# The command line as a user meets it. --help and --version print on standard output and end
# with status 0 before looking for data or a window (no display, no data, an empty folder);
# --keyboard opens the real window in the keyboard menus, where B starts the Celtic Cross, while
# without it the first menu is the mouse menu, where B changes nothing.
set -euo pipefail
APP=$(realpath "$1") DATA=$2 VERSION=$3
. "$(dirname "$0")/lib.sh"

mkdir "$E2E_TMP/empty"
answer() {  # answer OUT_NAME ARGS...: runs the program with no display and no data
    local out=$1
    shift
    set +e
    (cd "$E2E_TMP/empty" && env -u DISPLAY -u WAYLAND_DISPLAY -u SOLIS_DATA_DIR timeout 10 "$APP" "$@") \
        >"$E2E_TMP/$out.out" 2>"$E2E_TMP/$out.err"
    STATUS=$?
    set -e
}

for args in "--help" "-h" "--help --keyboard" "ignored --help"; do
    # shellcheck disable=SC2086
    answer help $args
    [ "$STATUS" = 0 ] || fail "$args: exit status $STATUS: $(cat "$E2E_TMP/help.err")"
    [ ! -s "$E2E_TMP/help.err" ] || fail "$args: wrote on standard error: $(cat "$E2E_TMP/help.err")"
    head -n 1 "$E2E_TMP/help.out" | grep -qx 'Usage: solis-tarot \[--keyboard\]' ||
        fail "$args: no usage line: $(head -n 3 "$E2E_TMP/help.out")"
    for word in --keyboard --version SOLIS_PRINTER "solis-tarot(6)"; do
        grep -qF -- "$word" "$E2E_TMP/help.out" || fail "$args: the usage does not mention $word"
    done
done
echo "--help: status 0, $(wc -l <"$E2E_TMP/help.out") lines of usage, nothing on stderr, no window or data needed"

answer version --version
[ "$STATUS" = 0 ] || fail "--version: exit status $STATUS"
[ "$(cat "$E2E_TMP/version.out")" = "Solis Tarot $VERSION" ] || fail "--version printed: $(cat "$E2E_TMP/version.out")"
[ ! -s "$E2E_TMP/version.err" ] || fail "--version wrote on standard error"
echo "--version: $(cat "$E2E_TMP/version.out")"

# Output that cannot be written is a failure, not a silent success.
if [ -w /dev/full ]; then
    set +e
    env -u DISPLAY "$APP" --help >/dev/full 2>/dev/null
    full=$?
    set -e
    [ "$full" != 0 ] || fail "--help into a full device ended with status 0"
    echo "--help into /dev/full: status $full"
fi

# Which menu comes first, in the real window.
start_x
first_menu() {  # first_menu NAME ARGS...: the screen before and after B on the first menu
    local name=$1
    shift
    SOLIS_DATA_DIR=$DATA start_app "$APP" "$@"
    sleep 1.5
    key space
    sleep 3.5
    shot "$E2E_TMP/$name-menu.png"
    key b
    sleep 3
    shot "$E2E_TMP/$name-after-b.png"
    key Escape
    sleep 0.5
    key q
    wait_app
    [ "$APP_STATUS" = 0 ] || fail "$name: exit status $APP_STATUS after Q"
    compare -metric AE "$E2E_TMP/$name-menu.png" "$E2E_TMP/$name-after-b.png" null: 2>&1 || true
}
changed=$(first_menu keyboard --keyboard)
[ "$changed" -gt 10000 ] || fail "--keyboard: B did not start a spread ($changed pixels changed)"
echo "--keyboard: B started a spread ($changed pixels changed)"
changed=$(first_menu mouse)
[ "$changed" = 0 ] || fail "without --keyboard: B changed $changed pixels of the mouse menu"
echo "no option: the mouse menu comes first and B changes nothing"
echo "command line test passed"
