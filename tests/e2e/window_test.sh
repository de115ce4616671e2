#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real window: it starts, shows the title screen in the program's colours,
# takes a key on the opening screen and ends with status 0 on Q. Without a display it ends with
# status 1 and one line saying why.
set -euo pipefail
APP=$1 DATA=$2
. "$(dirname "$0")/lib.sh"

start_x
SOLIS_DATA_DIR=$DATA start_app "$APP"
sleep 1.5
shot "$E2E_TMP/title.png"
[ "$(identify -format %wx%h "$E2E_TMP/title.png")" = 1280x960 ] || fail "unexpected screen size"
orange=$(count_colour "$E2E_TMP/title.png" "#FFAA55" 165 15 460 70)
grey=$(count_colour "$E2E_TMP/title.png" "#AAAAAA" 70 428 500 42)
echo "title: $orange orange pixels in the heading, $grey light grey pixels in the notices"
[ "$orange" -gt 200 ] || fail "no orange title text"
[ "$grey" -gt 200 ] || fail "no light grey notice lines"

key space          # taken by the opening screen once its pause is over
sleep 3.5
shot "$E2E_TMP/menu.png"
red=$(count_colour "$E2E_TMP/menu.png" "#AA0000" 7 5 75 13)
cyan=$(count_colour "$E2E_TMP/menu.png" "#00AAAA" 87 21 472 13)
echo "menu: $red red pixels in the Quit cell, $cyan cyan pixels in the title cell"
[ "$red" -gt 500 ] && [ "$cyan" -gt 3000 ] || fail "the main menu bar is not on screen"
key q
wait_app
[ "$APP_STATUS" = 0 ] || fail "exit status $APP_STATUS after Q"

# No display at all.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY SOLIS_DATA_DIR=$DATA "$APP" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
status=$?
set -e
[ "$status" = 1 ] || fail "without a display: exit status $status"
[ "$(wc -l <"$E2E_TMP/err")" = 1 ] || fail "without a display: expected one line, got: $(cat "$E2E_TMP/err")"
grep -q "cannot open a window" "$E2E_TMP/err" || fail "unclear message: $(cat "$E2E_TMP/err")"
echo "no display: status 1, $(cat "$E2E_TMP/err")"
echo "window test passed"
