#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Input as the desktop gives it, in the real window: clicks made during a pause or before a screen
# is up are over and never act later; a held "X. Deck" keeps switching the deck at the repeat pace
# and stops on release; Alt, Super and Ctrl combinations arrive as their PC codes and match no
# command; a click of any ordinary length acts once, and a print is made once per press.
#   input_test.sh APP DATA
set -euo pipefail
APP=$1 DATA=$2
. "$(dirname "$0")/lib.sh"

T=$E2E_TMP
bar() { import -window root -crop 1280x136+0+0 +repage "$1"; }   # the menu bar, y 0..67
title() { import -window root -crop 400x16+480+16 +repage png:- | md5sum | cut -c1-32; }  # the deck title
differ() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
same() { [ "$(differ "$1" "$2")" = 0 ]; }
alive() { kill -0 "$APP_PID" 2>/dev/null; }
# While a button is held: how often the picture that the command $1 sums changed in $2 ms, into
# `changes`, and when (ms after the start), into `stamps`.
watch_held() {
    local start now last
    start=$(date +%s%N) changes=0 last=$($1) stamps=""
    while [ $(( $(date +%s%N) - start )) -lt $(( $2 * 1000000 )) ]; do
        now=$($1)
        if [ "$now" != "$last" ]; then changes=$((changes + 1)); stamps+=" $(( ($(date +%s%N) - start) / 1000000 ))"; fi
        last=$now
    done
}

start_x

# 1. A click during the shuffle, on the place where card A will lie.
SOLIS_DATA_DIR=$DATA start_app "$APP"
sleep 4.5; key space; sleep 1.5
bar "$T/menu22.png"
click 50 43; sleep 0.5      # "A. Star": the shuffle takes about 1.9 s
click 310 360               # where card A will lie
sleep 2.6; shot "$T/layout1.png"
click 310 360; sleep 0.7; shot "$T/revealed.png"
click 300 460; sleep 0.7; shot "$T/layout2.png"
same "$T/layout1.png" "$T/layout2.png" || fail "a click during the shuffle acted: $(differ "$T/layout1.png" "$T/layout2.png") pixels differ from the layout"
! same "$T/layout1.png" "$T/revealed.png" || fail "a click on card A revealed nothing"
echo "click during the shuffle: the layout stayed face down; a later click revealed A ($(differ "$T/layout1.png" "$T/revealed.png") pixels changed)"

# 2. A double click on "Esc Main": the second click falls in the main menu's 400 ms pause, on the
# place of "X. Deck".
xdotool mousemove 1201 21 click --repeat 2 --delay 150 1
sleep 1.2; bar "$T/after-double.png"
same "$T/menu22.png" "$T/after-double.png" || fail "the second click of a double click switched the deck"
click 600 10; sleep 1.0; bar "$T/menu78.png"
! same "$T/menu22.png" "$T/menu78.png" || fail "a single click on X. Deck did not switch the deck"
echo "double click on Esc Main: back at the 22-card menu, deck unchanged; one click on X. Deck switches it"

# 3. "X. Deck" held: the deck keeps switching at the repeat pace, and stops on release.
xdotool mousemove 1201 21 mousedown 1
watch_held title 3000
xdotool mouseup 1
sleep 0.7
settled=$(title) after=0
for _ in $(seq 12); do [ "$(title)" != "$settled" ] && after=$((after + 1)); done
echo "X. Deck held 3 s: the title changed $changes times, at ms$stamps; after release: $after changes"
[ "$changes" -ge 3 ] || fail "a held X. Deck did not keep switching the deck"
[ "$after" = 0 ] || fail "the deck kept switching after the release"
key q; wait_app
[ "$APP_STATUS" = 0 ] || fail "exit status $APP_STATUS"

# 4. A click on the title screen where "A. Star" will be, and one on the opening screen after
# its pause, then the key for the opening screen: the main menu, no spread.
for when in title opening; do
    SOLIS_DATA_DIR=$DATA start_app "$APP"
    if [ "$when" = title ]; then sleep 1.0; click 50 43; sleep 3.5
    else sleep 4.5; click 50 43; sleep 0.3; fi
    key space; sleep 1.5
    bar "$T/start-$when.png"
    same "$T/menu22.png" "$T/start-$when.png" || fail "a click on the $when screen started something: $(differ "$T/menu22.png" "$T/start-$when.png") pixels differ from the main menu"
    echo "click on the $when screen where A. Star will be: the main menu, no spread"
    [ "$when" = opening ] || { key q; wait_app; }
done

# 5. Key combinations, as this desktop delivers them, on the mouse and the keyboard main menus.
# The program's own report of each key it reads (SOLIS_REPORT_KEYS=1) shows what arrived.
key q; wait_app
SOLIS_REPORT_KEYS=1 SOLIS_DATA_DIR=$DATA start_app "$APP"
sleep 4.5; key space; sleep 1.5
for k in alt+q super+q; do key "$k"; sleep 0.4; alive || fail "$k quit the mouse main menu"; done
click 40 28; sleep 0.6     # "W. Mouse"
bar "$T/keymenu.png"
for k in alt+a ctrl+a super+a alt+q super+q ctrl+q; do
    key "$k"; sleep 0.4
    alive || fail "$k quit the keyboard main menu"
    bar "$T/now.png"
    same "$T/keymenu.png" "$T/now.png" || fail "$k changed the keyboard main menu"
done
key a; sleep 0.6; bar "$T/star.png"
! same "$T/keymenu.png" "$T/star.png" || fail "a plain A did not start the Star"
key q; wait_app
[ "$APP_STATUS" = 0 ] || fail "exit status $APP_STATUS after q"
got=$(grep -o 'key 0x[0-9A-F]*' "$T/app.err" | cut -d' ' -f2 | tr '\n' ' ')
echo "keys read: $got"
[ "$got" = "0x0020 0x1000 0x1000 0x1E00 0x0001 0x1E00 0x1000 0x1000 0x0011 0x0061 0x0071 " ] ||
    fail "unexpected key codes: $got"
# 6. One click, one action. Clicks of ordinary lengths on card A of a mouse Star reading each leave
# it shown; a 100 ms click on "P. Print" prints one report; a card held 2 s alternates at the
# repeat pace (500 ms, then every 400 ms).
label() { import -window root -crop 700x16+420+660 +repage png:- | md5sum | cut -c1-32; }  # A's label line
hold_click() {  # x y ms: a press held that long at a point of the program's screen
    if [ "$3" = 0 ]; then click "$1" "$2"
    else xdotool mousemove $(( $1 * 2 + 1 )) $(( $2 * 2 + 1 )) mousedown 1 sleep "$(awk -v m="$3" 'BEGIN { print m / 1000 }')" mouseup 1; fi
}
SOLIS_PRINTER=$T/printed.txt SOLIS_DATA_DIR=$DATA start_app "$APP"
sleep 4.5; key space; sleep 1.5
click 50 43; sleep 2.8      # "A. Star" and its shuffle
laid=$(label)
for ms in 0 20 40 60 80 100 120 140; do
    for trial in 1 2 3; do
        hold_click 310 360 "$ms"; sleep 0.35
        [ "$(label)" != "$laid" ] || fail "a click held $ms ms on card A did not leave it shown (trial $trial)"
        click 300 460; sleep 0.35
        [ "$(label)" = "$laid" ] || fail "the click after a $ms ms reveal did not bring the layout back"
    done
done
echo "clicks held 0 to 140 ms on card A: each left the card shown (3 trials each)"
hold_click 40 28 100; sleep 1.0   # "P. Print"
reports=$(grep -c "^THE STAR SPREAD" "$T/printed.txt" || true)
echo "a 100 ms click on P. Print: $reports report(s)"
[ "$reports" = 1 ] || fail "a 100 ms click on P. Print made $reports reports"
xdotool mousemove 621 721 mousedown 1
watch_held label 2000
xdotool mouseup 1
echo "card A held 2 s: $changes changes, at ms$stamps"
[ "$changes" -ge 3 ] && [ "$changes" -le 7 ] || fail "a card held 2 s changed $changes times; the repeat pace gives about 5"
key q; wait_app
[ "$APP_STATUS" = 0 ] || fail "exit status $APP_STATUS"

# 7. The keypad as the PC gives it. With NumLock off (the X server's default) its arrows, Home, End,
# PgUp, PgDn, Ins, Del and 5 are extended keys, and each ends the wait for any key after a reveal
# on a keyboard reading; with NumLock on it gives digits. Ctrl and Alt chords with a PC code give it.
screen_sum() { import -window root png:- | md5sum | cut -c1-32; }
SOLIS_REPORT_KEYS=1 SOLIS_DATA_DIR=$DATA start_app "$APP" --keyboard
sleep 4.5; key space; sleep 1.5
key a; sleep 2.8                # the Star, shuffled and laid out
laid=$(screen_sum)
pad_keys="KP_Up KP_Down KP_Left KP_Right KP_Home KP_End KP_Prior KP_Next KP_Insert KP_Delete KP_Begin"
for k in $pad_keys; do
    key a; sleep 0.4
    [ "$(screen_sum)" != "$laid" ] || fail "A did not reveal the card before $k"
    key "$k"; sleep 0.4
    [ "$(screen_sum)" = "$laid" ] || fail "$k (NumLock off) did not end the wait after a reveal"
done
echo "NumLock off: each of $pad_keys ended the wait after a reveal"
key Escape; sleep 0.8          # the keyboard main menu, where none of the keys below is a command
xdotool key Num_Lock KP_8 shift+KP_End Num_Lock shift+KP_End   # no --clearmodifiers: it would press Num_Lock itself
for k in ctrl+backslash ctrl+bracketright ctrl+minus ctrl+2 ctrl+Return ctrl+BackSpace ctrl+space alt+minus; do
    key "$k"; sleep 0.1
done
sleep 0.4
alive || fail "a keypad key or chord ended the program"
key q; wait_app
[ "$APP_STATUS" = 0 ] || fail "exit status $APP_STATUS after q"
got=$(grep -o 'key 0x[0-9A-F]*' "$T/app.err" | cut -d' ' -f2 | tr '\n' ' ')
echo "keys read: $got"
expected="0x0020 0x0061 0x0061 0x4800 0x0061 0x5000 0x0061 0x4B00 0x0061 0x4D00 0x0061 0x4700 0x0061 0x4F00 0x0061 0x4900 "
# With NumLock on: KP_8 is the digit 8 with its scan code, Shift+KP_End the End key, as on the PC.
# With NumLock off this X server sends no digit for Shift+KP_End, and the program goes by what the
# desktop typed: End again (the PC would give the digit 1, 0x4F31).
expected+="0x0061 0x5100 0x0061 0x5200 0x0061 0x5300 0x0061 0x4C00 0x011B 0x4838 0x4F00 0x4F00 "
expected+="0x2B1C 0x1B1D 0x0C1F 0x0300 0x1C0A 0x0E7F 0x3920 0x8200 0x0071 "
[ "$got" = "$expected" ] || fail "unexpected key codes: $got (expected $expected)"

echo "input test passed"
