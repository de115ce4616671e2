#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pointer in the real window. It is the desktop's cursor, made from the program's arrow, so
# screenshots never contain it; the test asks the X server which cursor it shows (pointer_probe,
# through XFixes). The mouse main menu shows it at once after any number of keyboard menus (each
# of which hides it), and so do the Star layout, and the layout after a reveal; a revealed card
# hides it. With SOLIS_DRAWN_POINTER=1 the arrow is drawn into the picture and moves cleanly.
# Then the window's size: full screen and a resized window show the same screen and map clicks.
#   pointer_test.sh APP DATA POINTER_PROBE
set -euo pipefail
APP=$1 DATA=$2 PROBE=$3
. "$(dirname "$0")/lib.sh"

T=${KEEP_SHOTS:-$E2E_TMP}   # KEEP_SHOTS=DIR keeps the screenshots
differ() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# The cursor shown, once the program has shown it (within 3 s, for a busy machine).
expect_pointer() {
    local want=$1 what=$2 got
    for _ in $(seq 30); do
        sleep 0.1
        got=$("$PROBE")
        [ "$got" = "$want" ] && break
    done
    [ "$got" = "$want" ] || fail "$what: the desktop shows '$got', expected '$want'"
    echo "$what: $got"
}

start_x
xdotool mousemove 700 500
SOLIS_DATA_DIR=$DATA start_app "$APP"
sleep 1.0
expect_pointer hidden "title screen"
sleep 3.5; key space; sleep 1.5
expect_pointer "arrow 2" "mouse main menu"
shot "$T/menu.png"
[ "$(count_colour "$T/menu.png" "#FFFFFF" 350 250 12 17)" = 0 ] || fail "the screenshot holds a drawn pointer"

for switches in 60 2; do
    click 40 28             # "W. Mouse"
    expect_pointer hidden "keyboard main menu"
    for _ in $(seq "$switches"); do key x; done
    sleep 0.5
    expect_pointer hidden "keyboard main menu after $switches deck switches"
    key w; sleep 0.5        # the 400 ms pause of the mouse main menu
    expect_pointer "arrow 2" "mouse main menu after $switches keyboard menus"
    [ $((switches % 2)) = 0 ] || fail "the test expects the 22-card deck here"
    click 50 43; sleep 2.6  # "A. Star" and its shuffle
    expect_pointer "arrow 2" "Star layout"
    click 310 360
    expect_pointer hidden "Star, card A revealed"
    click 300 460
    expect_pointer "arrow 2" "Star layout after a reveal"
    key Escape; sleep 0.6
    expect_pointer "arrow 2" "mouse main menu after Esc"
done
key q; wait_app
[ "$APP_STATUS" = 0 ] || fail "exit status $APP_STATUS"

# The arrow drawn into the picture: it is in the screenshot where the pointer is, the desktop
# shows no cursor of its own, and after a move the old place shows the screen again.
SOLIS_DRAWN_POINTER=1 SOLIS_DATA_DIR=$DATA start_app "$APP"
sleep 4.5; key space; sleep 1.5
xdotool mousemove 600 760
expect_pointer hidden "drawn pointer: the desktop's cursor"
shot "$T/drawn1.png"
xdotool mousemove 1000 800; sleep 0.3
shot "$T/drawn2.png"
a1=$(count_colour "$T/drawn1.png" "#FFFFFF" 300 380 12 17) a2=$(count_colour "$T/drawn2.png" "#FFFFFF" 500 400 12 17)
gone=$(count_colour "$T/drawn2.png" "#FFFFFF" 300 380 12 17)
echo "drawn pointer: $a1 white pixels at the first place, $a2 at the second, $gone left at the first after the move"
[ "$a1" -gt 0 ] && [ "$a1" = "$a2" ] && [ "$gone" = 0 ] || fail "the drawn arrow does not follow the pointer"
key q; wait_app

# Size: a resized window shows the screen centred at the largest whole scale and maps clicks.
SOLIS_SCALE=1 SOLIS_DATA_DIR=$DATA start_app "$APP"
sleep 4.5; key space; sleep 1.5
wid=$(xdotool search --name "Solis Tarot" | head -n1)
xdotool windowsize "$wid" 1000 800; sleep 1.0
eval "$(xdotool getwindowgeometry --shell "$wid")"
shot "$T/resized.png"
convert "$T/resized.png" -crop "640x480+$((X + 180))+$((Y + 160))" +repage "$T/inner.png"
convert "$T/menu.png" -filter point -resize 50% "$T/menu1.png"
d=$(differ "$T/menu1.png" "$T/inner.png")
echo "1000 x 800 window at $X,$Y: the screen at scale 1 in its middle, $d pixels differ"
[ "$d" = 0 ] || fail "the resized window does not show the screen centred at scale 1"
xdotool mousemove $((X + 180 + 40)) $((Y + 160 + 28)) click 1   # "W. Mouse" in the resized window
expect_pointer hidden "click on W. Mouse in the resized window: keyboard main menu"

key q; wait_app
[ "$APP_STATUS" = 0 ] || fail "exit status $APP_STATUS"

# Full screen needs a window manager to grant it: Alt+Enter under openbox turns the scale-1
# window into the whole 1280 x 960 screen at scale 2, the same picture as the scale-2 window.
if command -v openbox >/dev/null; then
    mkdir -p "$T/wm-home"
    HOME=$T/wm-home XDG_CONFIG_HOME=$T/wm-home XDG_CACHE_HOME=$T/wm-home openbox --sm-disable >/dev/null 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
    sleep 0.5
    SOLIS_SCALE=1 SOLIS_DATA_DIR=$DATA start_app "$APP"
    sleep 4.5; key space; sleep 1.5
    wid=$(xdotool search --name "Solis Tarot" | head -n1)
    key alt+Return; sleep 1.5
    xdotool mousemove 700 500
    shot "$T/full.png"
    d=$(differ "$T/menu.png" "$T/full.png")
    echo "full screen under a window manager: $d pixels differ from the scale-2 window"
    [ "$d" = 0 ] || fail "the full-screen picture differs from the scale-2 window"
    expect_pointer "arrow 2" "full screen, mouse main menu"
    key alt+Return; sleep 1.5
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    echo "back from full screen: $WIDTH x $HEIGHT"
    [ "$WIDTH" = 640 ] && [ "$HEIGHT" = 480 ] || fail "Alt+Enter did not give the window back"
    xdotool mousemove $((X + 300)) $((Y + 200))
    expect_pointer "arrow 1" "scale-1 window, mouse main menu"
    key q; wait_app
    [ "$APP_STATUS" = 0 ] || fail "exit status $APP_STATUS"
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
else
    echo "full screen: not tried, no window manager (openbox) installed"
fi
echo "pointer test passed"
