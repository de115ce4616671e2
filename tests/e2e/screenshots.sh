#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes PNG screenshots of the program's screens from the real window under Xvfb, and prints one
# Classic Horoscope reading to a file:
#   tests/e2e/screenshots.sh APP DATA OUTDIR
# Used to look at the screens and to refresh the pictures in docs/screenshots.
set -euo pipefail
APP=$1 DATA=$2 OUT=$3
. "$(dirname "$0")/lib.sh"
mkdir -p "$OUT"
start_x
export FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC
small() { convert "$1" -filter point -resize 50% "$2"; rm -f "$1"; }
snap() { sleep "${2:-0.6}"; shot "$E2E_TMP/s.png"; small "$E2E_TMP/s.png" "$OUT/$1.png"; }
reveal() { key "$1"; snap "$2"; key space; sleep 0.4; }

# Run 1: the screens, readings on both decks, the lookup, a printed Classic Horoscope.
SOLIS_PRINTER="$E2E_TMP/printed.txt" SOLIS_DATA_DIR=$DATA start_app faketime -f "@2026-12-22 10:00:00" "$APP"
snap title 1.5
sleep 2.5; snap opening 0.2
key space; snap main-menu-mouse 0.8
click 40 28; sleep 0.3   # "W. Mouse": the keyboard menus from here on
key z; snap manual; key space; sleep 0.3
key b; snap celtic-layout 2.6
for p in a b c d e f g h i j; do reveal $p "celtic22-$p"; done
key z; snap celtic-help; key space; sleep 0.3
key Escape; sleep 0.3
key f; sleep 2.6
for p in a e h m; do reveal $p "classic22-$p"; done
key p; sleep 0.5
cp "$E2E_TMP/printed.txt" "$OUT/classic22-report.txt"
key Escape; sleep 0.3
key x; snap main-menu-78
key g; snap planetary-layout 2.6
for p in a e h; do reveal $p "planetary78-$p"; done
key Escape; sleep 0.3; key x; sleep 0.3
key l; snap lookup
type_text "z"; snap lookup-table
type_text "45"; key Return; snap lookup-card; key space; sleep 0.3
type_text "99"; key Return
wait_app
[ "$APP_STATUS" = 0 ] || fail "exit status $APP_STATUS"

# Run 2: the mouse screens and a printer that is not ready.
SOLIS_PRINTER=/ SOLIS_DATA_DIR=$DATA start_app "$APP"
sleep 4.3; key space; sleep 1
click 50 43; snap star-layout-mouse 2.6
click 310 360; snap star-reveal-mouse
click 300 460; sleep 0.5
click 40 28; snap printer-error 0.8
key space; sleep 0.4
key q
wait_app
echo "screenshots in $OUT"
