#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line as a user meets it. --help and --version print on standard output and end
# with status 0 before looking for data or a window (no display, no data, an empty folder); an
# unknown option or a stray argument is named on standard error with the hint to try --help,
# and ends with status 2 and no window even where a display and the data are there; --keyboard
# opens the real window in the keyboard menus, where B starts the Celtic Cross, while without it
# the first menu is the mouse menu, where B changes nothing.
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
[ ! -s "$E2E_TMP/version.err" ] || fail "--version wrote on standard error"
# The GNU form: name and version, copyright, licence, ..., no warranty last.
v=$E2E_TMP/version.out
[ "$(sed -n 1p "$v")" = "Solis Tarot $VERSION" ] || fail "--version's first line: $(sed -n 1p "$v")"
sed -n 2p "$v" | grep -Eq '^Copyright \(C\) [0-9]{4} .+' || fail "--version's second line: $(sed -n 2p "$v")"
[ "$(sed -n 3p "$v")" = "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>." ] ||
    fail "--version's licence line: $(sed -n 3p "$v")"
grep -qx 'This is free software: you are free to change and redistribute it.' "$v" || fail "--version: no free software line"
[ "$(tail -n 1 "$v")" = "There is NO WARRANTY, to the extent permitted by law." ] ||
    fail "--version's last line: $(tail -n 1 "$v")"
echo "--version: $(wc -l <"$v") lines: $(sed -n 1p "$v"); $(sed -n 2p "$v"); $(sed -n 3p "$v")"

# Output that cannot be written is a failure, not a silent success.
if [ -w /dev/full ]; then
    set +e
    env -u DISPLAY "$APP" --help >/dev/full 2>/dev/null
    full=$?
    set -e
    [ "$full" != 0 ] || fail "--help into a full device ended with status 0"
    echo "--help into /dev/full: status $full"
fi

# A wrong command line: the two lines on standard error, status 2, and no window, checked with
# a display and the data at hand, so that a window would open if the program went on.
start_x
# arguments | the first line on standard error
while IFS='|' read -r args expected; do
    set +e
    # shellcheck disable=SC2086
    (cd "$E2E_TMP/empty" && SOLIS_DATA_DIR=$DATA exec timeout 10 "$APP" $args) </dev/null >"$E2E_TMP/wrong.out" 2>"$E2E_TMP/wrong.err" &
    pid=$!
    seen_window=""
    while kill -0 "$pid" 2>/dev/null; do
        xdotool search --name "Solis Tarot" >/dev/null 2>&1 && seen_window=yes
        sleep 0.02
    done
    wait "$pid"
    status=$?
    set -e
    [ "$status" = 2 ] || fail "$args: exit status $status, not 2"
    [ -z "$seen_window" ] || fail "$args: a window opened"
    [ ! -s "$E2E_TMP/wrong.out" ] || fail "$args: wrote on standard output: $(cat "$E2E_TMP/wrong.out")"
    [ "$(wc -l <"$E2E_TMP/wrong.err")" = 2 ] || fail "$args: not two lines on standard error: $(cat "$E2E_TMP/wrong.err")"
    [ "$(sed -n 1p "$E2E_TMP/wrong.err")" = "$expected" ] || fail "$args: said: $(sed -n 1p "$E2E_TMP/wrong.err")"
    [ "$(sed -n 2p "$E2E_TMP/wrong.err")" = "Try 'solis-tarot --help' for more information." ] ||
        fail "$args: second line: $(sed -n 2p "$E2E_TMP/wrong.err")"
    echo "$args: status 2, no window: $expected"
done <<'EOF'
--frobnicate|solis-tarot: unrecognized option '--frobnicate'
--keybaord|solis-tarot: unrecognized option '--keybaord'
--keyboard --frobnicate|solis-tarot: unrecognized option '--frobnicate'
--help=1|solis-tarot: option '--help' doesn't allow an argument
-x|solis-tarot: invalid option -- 'x'
foo|solis-tarot: extra operand 'foo'
--keyboard reading.txt|solis-tarot: extra operand 'reading.txt'
-- --help|solis-tarot: extra operand '--help'
EOF

# The window's icon (_NET_WM_ICON, what task bars and window switchers show): the project's own
# icon, pixel for pixel as rsvg-convert renders it at 64 x 64, as 0xAARRGGBB numbers after the
# width and the height.
SVG=$(realpath "$(dirname "$0")/../../packaging/solis-tarot.svg")
SOLIS_DATA_DIR=$DATA start_app "$APP"
xprop -id "$(window_id)" -notype -f _NET_WM_ICON 32c _NET_WM_ICON >"$E2E_TMP/icon.prop"
grep -q '^_NET_WM_ICON = ' "$E2E_TMP/icon.prop" || fail "the window has no icon: $(cat "$E2E_TMP/icon.prop")"
sed 's/^_NET_WM_ICON = //' "$E2E_TMP/icon.prop" | tr -d ' ' | tr ',' '\n' >"$E2E_TMP/icon.got"
rsvg-convert -w 64 -h 64 "$SVG" -o "$E2E_TMP/icon.png"
{
    echo 64
    echo 64
    convert "$E2E_TMP/icon.png" -depth 8 rgba:- | od -An -v -tu1 -w4 |
        awk '{ printf "%.0f\n", (($4 * 256 + $1) * 256 + $2) * 256 + $3 }'
} >"$E2E_TMP/icon.want"
[ "$(head -n 2 "$E2E_TMP/icon.got" | xargs)" = "64 64" ] ||
    fail "the window's icon is $(head -n 2 "$E2E_TMP/icon.got" | xargs) pixels, not 64 x 64"
differ=$(paste "$E2E_TMP/icon.got" "$E2E_TMP/icon.want" | awk '$1 != $2' | wc -l)
[ "$differ" = 0 ] || fail "the window's icon differs from $SVG in $differ of 4096 pixels"
opaque=$(tail -n +3 "$E2E_TMP/icon.got" | awk '$1 >= 4278190080' | wc -l)
echo "window icon: 64 x 64, the same pixels as the project's icon ($opaque opaque)"
ask_to_end TERM "the icon's window"

# Which menu comes first, in the real window.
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
