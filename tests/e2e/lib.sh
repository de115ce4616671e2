# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests: a private X server, the program in it, screenshots.
# Needs: Xvfb, xdotool, ImageMagick (import, convert).

E2E_TMP=$(mktemp -d)
XVFB_PID=""
APP_PID=""

fail() { echo "FAIL: $*" >&2; exit 1; }

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap cleanup EXIT

# Starts Xvfb with a 1280 x 960 screen (scale 2 for the 640 x 480 program) and no window manager.
start_x() {
    local fd_file="$E2E_TMP/display"
    # -noreset: without it the server resets whenever its last client leaves, and a program
    # started during that reset cannot connect ("cannot connect to display").
    Xvfb -displayfd 3 -screen 0 1280x960x24 -nolisten tcp -noreset 3>"$fd_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$fd_file" ] && break
        sleep 0.05
    done
    [ -s "$fd_file" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$fd_file")"
}

# Starts the program (path in $1) in the background, with the environment given before the call.
start_app() {
    "$@" >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" &
    APP_PID=$!
    for _ in $(seq 200); do
        xdotool search --name "Solis Tarot" >/dev/null 2>&1 && return 0
        kill -0 "$APP_PID" 2>/dev/null || fail "the program ended at start: $(cat "$E2E_TMP/app.err")"
        sleep 0.05
    done
    fail "no window appeared"
}

# Waits for the program to end; its exit status lands in APP_STATUS.
wait_app() {
    APP_STATUS=0
    for _ in $(seq 200); do
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end"
    wait "$APP_PID" || APP_STATUS=$?
    APP_PID=""
}

key() { xdotool key --clearmodifiers "$@"; }
type_text() { xdotool type --delay 60 "$1"; }
# Clicks at a point of the program's 640 x 480 screen (the window fills the X screen at scale 2).
click() { xdotool mousemove $(( $1 * 2 + 1 )) $(( $2 * 2 + 1 )) click 1; }

shot() { import -window root "$1"; }

# Count of pixels of colour $2 (#RRGGBB) in the rectangle x y w h of the program's screen.
count_colour() {
    local img=$1 colour=$2 x=$3 y=$4 w=$5 h=$6
    convert "$img" -crop "$((w * 2))x$((h * 2))+$((x * 2))+$((y * 2))" +repage -format %c histogram:info:- |
        awk -v c="$colour" 'toupper($0) ~ toupper(c) { gsub(":", "", $1); n += $1 } END { print n + 0 }'
}

window_id() { xdotool search --name "Solis Tarot" | head -n1; }

# Asks the running program to end: $1 is TERM, INT, HUP or close (its close button, pressed with
# the wm_close tool named by $WM_CLOSE); $2 names the case. It must end with status 0 within 3 s;
# ENDED_IN says how long it took, in seconds.
ask_to_end() {
    local how=$1 what=$2 start end
    start=$(date +%s%N)
    if [ "$how" = close ]; then "$WM_CLOSE" "$(window_id)" || fail "$what: could not send the close request"
    else kill -"$how" "$APP_PID"; fi
    for _ in $(seq 150); do
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.02
    done
    end=$(date +%s%N)
    kill -0 "$APP_PID" 2>/dev/null && fail "$what: still running 3 s after $how"
    APP_STATUS=0
    wait "$APP_PID" || APP_STATUS=$?
    APP_PID=""
    [ "$APP_STATUS" = 0 ] || fail "$what: exit status $APP_STATUS after $how"
    ENDED_IN=$(awk -v ns=$((end - start)) 'BEGIN { printf "%.2f", ns / 1e9 }')
}
