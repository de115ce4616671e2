#!/usr/bin/env bash
# Takes PNG screenshots of the program's screens from the real window under Xvfb:
#   tests/e2e/screenshots.sh APP DATA OUTDIR
# Used to look at the screens and to refresh the pictures in docs/.
set -euo pipefail
APP=$1 DATA=$2 OUT=$3
. "$(dirname "$0")/lib.sh"
mkdir -p "$OUT"
start_x
# A fixed second for the deal, so the same cards come up every time.
export FAKETIME_DONT_FAKE_MONOTONIC=1
SOLIS_DATA_DIR=$DATA start_app faketime -f "@2026-12-22 10:00:00" "$APP"
small() { convert "$1" -filter point -resize 50% "$2"; rm -f "$1"; }
snap() { sleep "${2:-0.6}"; shot "$E2E_TMP/s.png"; small "$E2E_TMP/s.png" "$OUT/$1.png"; }

snap title 1.5
sleep 2.5; snap opening 0.2
key space; snap main-menu 0.8
click 40 28; sleep 0.3   # "W. Mouse": the keyboard menus from here on
key z; snap manual; key space
key b; snap celtic-layout 2.6
key a; snap celtic-reveal; key space
key z; snap celtic-help; key space
key Escape; sleep 0.3
key x; snap main-menu-78
key f; sleep 2.6; key a; snap classic78-reveal; key space
key Escape; sleep 0.3; key x; sleep 0.3
key l; snap lookup
type_text "z"; snap lookup-table
type_text "45"; key Return; snap lookup-card; key space
key Escape; sleep 0.3
key d; sleep 2.6; key p; snap daily-printed; key q
wait_app
echo "screenshots in $OUT (exit status $APP_STATUS)"
