#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A keyboard reading and a mouse reading in the real window, with the clock set by faketime so
# that the deal is known: the spread is started a few seconds after the program, and for one of
# those seconds every revealed card on screen must be pixel for pixel what the program shows for
# that second's deal on the headless machine (same cards, orientations, headers, labels, texts).
#   reading_test.sh APP EXPECTED_FRAMES DATA
set -euo pipefail
APP=$1 EXPECT=$2 DATA=$3
. "$(dirname "$0")/lib.sh"

WHEN="2026-12-22 10:00:00"
SECONDS_AT=$(date -u -d "$WHEN" +%s)
export FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC

differing() {  # pixels that differ between a screenshot ($1, at scale 2) and an expected screen
    convert "$1" -filter point -resize 50% "$E2E_TMP/half.png"
    compare -metric AE "$E2E_TMP/half.png" "$2" null: 2>&1 || true
}

# $1 name, $2 first screenshot, $3 second screenshot, then the headless script. Finds the second
# whose deal gives the first screen, then requires the second screen from the same deal.
check_reading() {
    local name=$1 a=$2 b=$3
    shift 3
    for offset in $(seq 2 14); do
        local when=$((SECONDS_AT + offset))
        "$EXPECT" "$DATA" "$when" "$E2E_TMP/$name-$when" "$@" >/dev/null
        if [ "$(differing "$a" "$E2E_TMP/$name-$when-0.png")" = 0 ]; then
            local d
            d=$(differing "$b" "$E2E_TMP/$name-$when-1.png")
            echo "$name: the deal of second +$offset; first reveal identical, second reveal: $d pixels differ"
            [ "$d" = 0 ] || fail "$name: the second reveal differs from the deal's"
            return 0
        fi
    done
    cp "$a" "/tmp/solis-e2e-$name-actual.png"
    fail "$name: the screen matches no deal of the seconds after the start (kept /tmp/solis-e2e-$name-actual.png)"
}

# Keyboard, 22-card deck, Celtic Cross: positions A and J (the overview).
start_x
SOLIS_DATA_DIR=$DATA start_app faketime -f "@$WHEN" "$APP"
sleep 4.3
key space; sleep 0.8
click 40 28; sleep 0.5      # "W. Mouse": the keyboard menus
key b; sleep 2.8            # the shuffle takes about 1.9 s
key a; sleep 0.8; shot "$E2E_TMP/k0.png"; key space; sleep 0.5
key j; sleep 0.8; shot "$E2E_TMP/k1.png"; key space; sleep 0.5
key q; wait_app
[ "$APP_STATUS" = 0 ] || fail "keyboard reading: exit status $APP_STATUS"
check_reading keyboard-celtic "$E2E_TMP/k0.png" "$E2E_TMP/k1.png" \
    key:\  click:40,28 key:b key:a snap key:\  key:j snap key:\  key:q

# Mouse, full deck, Star spread: positions A and E.
SOLIS_DATA_DIR=$DATA start_app faketime -f "@$WHEN" "$APP"
sleep 4.3
key space; sleep 1.0
click 600 10; sleep 0.8     # "X. Deck"
click 50 43; sleep 2.8      # "A. Star"
click 310 360; sleep 0.8; shot "$E2E_TMP/m0.png"
click 300 460; sleep 0.5
click 527 250; sleep 0.8; shot "$E2E_TMP/m1.png"
key q; wait_app
[ "$APP_STATUS" = 0 ] || fail "mouse reading: exit status $APP_STATUS"
check_reading mouse-star78 "$E2E_TMP/m0.png" "$E2E_TMP/m1.png" \
    key:\  click:600,10 click:50,43 click:310,360 idle snap click:300,460 click:527,250 idle snap key:q
echo "reading test passed"
