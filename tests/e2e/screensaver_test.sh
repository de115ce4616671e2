#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's screen saver (and the screen lock that follows it) still comes on while the
# program waits for the user, as it does over any document; SDL_VIDEO_ALLOW_SCREENSAVER=0 is the
# way to hold it off.
#   screensaver_test.sh APP DATA PROBE
set -euo pipefail
APP=$1 DATA=$2 PROBE=$3
. "$(dirname "$0")/lib.sh"

start_x
"$PROBE" timeout 2   # the saver after 2 s without input
# Comes on, or not, within 6 s of waiting at the first menu ($1: what is expected).
saver_after_wait() {
    local want=$1 state=""
    for _ in $(seq 30); do
        state=$("$PROBE")
        [ "$state" = on ] && break
        sleep 0.2
    done
    [ "$state" = "$want" ] || [ "$want" = off -a "$state" = disabled ] ||
        fail "$2: the screen saver is \"$state\", expected \"$want\""
    echo "$2: the screen saver is $state"
}

start_app env SOLIS_DATA_DIR="$DATA" "$APP"
sleep 4.5; key space; sleep 1   # the title and the opening, then the first menu
saver_after_wait on "default"
key q
wait_app

# Held off when the user asks SDL to.
start_app env SOLIS_DATA_DIR="$DATA" SDL_VIDEO_ALLOW_SCREENSAVER=0 "$APP"
sleep 4.5; key space; sleep 1
saver_after_wait off "SDL_VIDEO_ALLOW_SCREENSAVER=0"
key q
wait_app
echo "screen saver test passed"
