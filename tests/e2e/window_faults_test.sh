#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Faults from outside, in the real window under Xvfb:
#   - DISPLAY naming a server that is not running: status 1 and one line naming the display; a
#     bad SOLIS_SCALE is named on the way;
#   - SIGTERM, SIGINT, SIGHUP and the close button during each kind of wait (the title pause, the
#     opening screen's wait for a key, a main menu, the shuffle animation): the program ends at
#     once with status 0;
#   - a MUSIC file without a "#!" line is run (by /bin/sh); one that never returns keeps the
#     window answering (unmapped and mapped again, it is redrawn), and a signal or the close
#     button ends the program and everything the MUSIC command started, a child that left for a
#     session of its own included; so does the loss of the display's connection (the window
#     killed, the X server gone);
#   - started with closed standard descriptors, with standard error a full pipe nobody reads, or
#     in a working folder that was removed: the program starts, a failed print shows the printer
#     message, and it goes on answering and ends when asked;
#   - a flood of 100,000 input events: the program still ends within the time limit when asked,
#     and its memory stays flat;
#   - an address-space limit (ulimit -v) from far too small to enough: one line and status 1, or a
#     program that runs and ends when asked; never a crash.
#   window_faults_test.sh APP DATA WM_CLOSE INPUT_FLOOD
set -euo pipefail
APP=$1 DATA=$2 WM_CLOSE=$3 FLOOD=$4
. "$(dirname "$0")/lib.sh"

# ---------------------------------------------------------------- a display that is not running
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
set +e
env -u WAYLAND_DISPLAY DISPLAY=":$n" SOLIS_DATA_DIR="$DATA" "$APP" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
status=$?
set -e
[ "$status" = 1 ] || fail "DISPLAY=:$n with no server: exit status $status"
[ "$(cat "$E2E_TMP/err")" = "solis-tarot: cannot open a window: cannot connect to display :$n" ] ||
    fail "DISPLAY=:$n with no server: said: $(cat "$E2E_TMP/err")"
echo "DISPLAY=:$n, no server: status 1, $(cat "$E2E_TMP/err")"

# A SOLIS_SCALE that is no scale is named (the window would choose its own), before the display's line.
for value in 0 -5 abc 9; do
    set +e
    env -u WAYLAND_DISPLAY DISPLAY=":$n" SOLIS_SCALE="$value" SOLIS_DATA_DIR="$DATA" "$APP" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    status=$?
    set -e
    [ "$status" = 1 ] || fail "SOLIS_SCALE=$value, no server: exit status $status"
    [ "$(head -n1 "$E2E_TMP/err")" = "solis-tarot: SOLIS_SCALE=\"$value\" is not a whole number from 1 to 8; the window chooses its own scale" ] ||
        fail "SOLIS_SCALE=$value was not named: $(cat "$E2E_TMP/err")"
    [ "$(sed -n 2p "$E2E_TMP/err")" = "solis-tarot: cannot open a window: cannot connect to display :$n" ] ||
        fail "SOLIS_SCALE=$value: the display's line is missing: $(cat "$E2E_TMP/err")"
done
echo "SOLIS_SCALE 0, -5, abc, 9: each named on stderr"

# Too few descriptors: the limit is named, not the display.
set +e
(ulimit -n 8; exec env -u WAYLAND_DISPLAY DISPLAY=":$n" SOLIS_DATA_DIR="$DATA" "$APP") >"$E2E_TMP/out" 2>"$E2E_TMP/err"
status=$?
set -e
[ "$status" = 1 ] || fail "ulimit -n 8: exit status $status"
grep -q "too few file descriptors are left (the limit is 8, ulimit -n)" "$E2E_TMP/err" ||
    fail "ulimit -n 8: the limit was not named: $(cat "$E2E_TMP/err")"
echo "ulimit -n 8: status 1, $(cat "$E2E_TMP/err")"

start_x

# ---------------------------------------------------------------- quitting from every kind of wait
# how | where | what brings the program there after its window appears
while IFS='|' read -r how where steps; do
    SOLIS_DATA_DIR=$DATA start_app "$APP"
    eval "$steps"
    ask_to_end "$how" "$how at the $where"
    echo "$how at the $where: ended in $ENDED_IN s, status 0"
done <<'EOF_CASES'
TERM|title pause|sleep 1
INT|opening screen's wait for a key|sleep 4.6
HUP|main menu|sleep 4.3; key space; sleep 1.2
close|main menu|sleep 4.3; key space; sleep 1.2
TERM|shuffle animation|sleep 4.3; key space; sleep 1.2; click 50 43; sleep 0.4
close|shuffle animation|sleep 4.3; key space; sleep 1.2; click 50 43; sleep 0.4
EOF_CASES

# ---------------------------------------------------------------- MUSIC that never returns
mkdir -p "$E2E_TMP/bin/SBSIM"
export MUSIC_LOG=$E2E_TMP/music.log
# No "#!" line: exec refuses it and the program runs it with /bin/sh. The cue named by
# $MUSIC_HANG never returns, and leaves a child of its own running; the others return at once.
# With $MUSIC_SETSID set, the hanging cue also starts a child in a session of its own and writes
# its PID there.
cat >"$E2E_TMP/bin/MUSIC" <<'EOF_MUSIC'
echo "$$ $*" >>"$MUSIC_LOG"
if [ "$2" = "$MUSIC_HANG" ]; then
    sleep 300 &
    if [ -n "${MUSIC_SETSID:-}" ]; then setsid sleep 300 & echo $! >"$MUSIC_SETSID"; fi
    wait
fi
EOF_MUSIC
chmod 755 "$E2E_TMP/bin/MUSIC"

# Live processes in process group $1.
group_alive() { ps -e -o pgid=,stat= | awk -v g="$1" '$1 == g && $2 !~ /^Z/' | wc -l; }
logged() { grep -c -- "$1" "$MUSIC_LOG" 2>/dev/null || true; }
red_in_quit_cell() { count_colour "$1" "#AA0000" 7 5 75 13; }

# The title cue, as it starts the program: the window stays and the program ends when asked.
for how in TERM close; do
    : >"$MUSIC_LOG"
    MUSIC_HANG=/START:1 PATH=$E2E_TMP/bin:$PATH SOLIS_DATA_DIR=$DATA start_app "$APP"
    for _ in $(seq 50); do [ "$(logged /START:1)" -gt 0 ] && break; sleep 0.1; done
    [ "$(logged /START:1)" = 1 ] || fail "the title cue did not run the MUSIC file without #!"
    music_pid=$(cut -d' ' -f1 "$MUSIC_LOG")
    sleep 1
    [ "$(group_alive "$music_pid")" -ge 2 ] || fail "MUSIC and its child are not running at the title cue"
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended during the title cue"
    ask_to_end "$how" "$how during the title cue"
    for _ in $(seq 50); do [ "$(group_alive "$music_pid")" = 0 ] && break; sleep 0.05; done
    [ "$(group_alive "$music_pid")" = 0 ] || fail "$how: MUSIC (group $music_pid) still runs after the program ended"
    echo "$how while the title cue never returns: ended in $ENDED_IN s with status 0, MUSIC and its child ended"
done

# A spread's cue, with the main menu on show.
for how in TERM INT HUP close; do
    : >"$MUSIC_LOG"
    MUSIC_HANG=/STOP PATH=$E2E_TMP/bin:$PATH SOLIS_DATA_DIR=$DATA start_app "$APP"
    for _ in $(seq 50); do [ "$(logged /START:1)" -gt 0 ] && break; sleep 0.1; done
    [ "$(logged /START:1)" = 1 ] || fail "the title cue did not run the MUSIC file without #!"
    sleep 4.3; key space; sleep 1.2
    click 50 43                     # "A. Star": the cue's STOP never returns
    for _ in $(seq 50); do [ "$(logged /STOP)" -gt 0 ] && break; sleep 0.1; done
    [ "$(logged /STOP)" = 1 ] || fail "the spread's cue did not run MUSIC /Q /STOP"
    music_pid=$(grep -- /STOP "$MUSIC_LOG" | cut -d' ' -f1)
    sleep 0.5
    [ "$(group_alive "$music_pid")" -ge 2 ] || fail "MUSIC and its child are not running"

    # Still answering: unmapped, the window's place shows no menu; mapped again, it is redrawn.
    win=$(window_id)
    shot "$E2E_TMP/waiting.png"
    xdotool windowunmap "$win"; sleep 0.4
    shot "$E2E_TMP/unmapped.png"
    xdotool windowmap "$win"; sleep 0.6
    shot "$E2E_TMP/mapped.png"
    before=$(red_in_quit_cell "$E2E_TMP/waiting.png")
    gone=$(red_in_quit_cell "$E2E_TMP/unmapped.png")
    again=$(red_in_quit_cell "$E2E_TMP/mapped.png")
    [ "$before" -gt 500 ] || fail "the main menu was not on show while MUSIC ran ($before red pixels)"
    [ "$gone" -lt 50 ] || fail "the unmapped window still showed its menu ($gone red pixels)"
    [ "$again" = "$before" ] || fail "$how: not redrawn while MUSIC ran: $again red pixels, $before before"

    ask_to_end "$how" "$how while MUSIC runs"
    for _ in $(seq 50); do [ "$(group_alive "$music_pid")" = 0 ] && break; sleep 0.05; done
    [ "$(group_alive "$music_pid")" = 0 ] || fail "$how: MUSIC (group $music_pid) still runs after the program ended"
    echo "$how while MUSIC never returns: redrawn after mapping ($again red pixels in the Quit cell)," \
         "ended in $ENDED_IN s with status 0, MUSIC and its child ended"
done

alive() { [ -r "/proc/$1/stat" ] && ! awk '{ sub(/.*\) /, ""); exit ($1 == "Z" || $1 == "X") ? 0 : 1 }' "/proc/$1/stat"; }

# The hanging title cue with a child in a session of its own: a signal ends both.
: >"$MUSIC_LOG"
rm -f "$E2E_TMP/setsid.pid"
MUSIC_SETSID=$E2E_TMP/setsid.pid MUSIC_HANG=/START:1 PATH=$E2E_TMP/bin:$PATH SOLIS_DATA_DIR=$DATA start_app "$APP"
for _ in $(seq 50); do [ -s "$E2E_TMP/setsid.pid" ] && break; sleep 0.1; done
escaped=$(cat "$E2E_TMP/setsid.pid")
alive "$escaped" || fail "the child in a session of its own is not running"
[ "$(ps -o sid= -p "$escaped" | tr -d ' ')" = "$escaped" ] || fail "the MUSIC child did not start a session of its own"
music_pid=$(cut -d' ' -f1 "$MUSIC_LOG")
ask_to_end TERM "TERM while MUSIC's setsid child runs"
for _ in $(seq 50); do alive "$escaped" || break; sleep 0.05; done
alive "$escaped" && { kill -KILL "$escaped"; fail "the child in a session of its own outlived the program"; }
[ "$(group_alive "$music_pid")" = 0 ] || fail "MUSIC (group $music_pid) still runs"
echo "TERM while MUSIC and a child in a session of its own never return: ended in $ENDED_IN s, both ended"

# ---------------------------------------------------------------- what the program was started with
# The keyboard Star spread, then P with a printer that cannot be written: the message shows.
to_print() {
    sleep 4.3; key space; sleep 1.2
    click 40 28; sleep 0.6         # "W. Mouse": the keyboard menus
    key a; sleep 2.8               # the Star spread and its shuffle
    key p; sleep 0.6
}
white_in_message() { count_colour "$1" "#FFFFFF" 5 400 222 28; }
# The message shows, a key takes it away, and the program still ends when asked.
print_fails_and_goes_on() {
    local what=$1
    to_print
    shot "$E2E_TMP/message.png"
    [ "$(white_in_message "$E2E_TMP/message.png")" -gt 100 ] || fail "$what: no printer message"
    key space; sleep 0.6
    shot "$E2E_TMP/after.png"
    [ "$(white_in_message "$E2E_TMP/after.png")" = 0 ] || fail "$what: the message stayed after a key"
    kill -0 "$APP_PID" 2>/dev/null || fail "$what: the program ended"
}
NO_PRINTER=/nonexistent/folder/printer.txt

# how | the redirections and steps before the program starts
while IFS='|' read -r what setup; do
    SOLIS_PRINTER=$NO_PRINTER SOLIS_DATA_DIR=$DATA start_app bash -c "$setup"' exec "$0"' "$APP"
    print_fails_and_goes_on "$what"
    ask_to_end TERM "$what"
    echo "$what: the printer message, a key, still answering; TERM ended it in $ENDED_IN s"
done <<'EOF_CASES'
stdin, stdout and stderr closed|exec 0<&- 1>&- 2>&-;
stdout and stderr closed|exec 1>&- 2>&-;
working folder removed|d=$(mktemp -d) && cd "$d" && rmdir "$d" &&
EOF_CASES

# Standard error a full pipe nobody reads: the reason line is dropped, the program goes on, and a
# quit signal still ends it.
mkfifo "$E2E_TMP/stderr.fifo"
exec 7<>"$E2E_TMP/stderr.fifo"      # held open for reading, never read
timeout 2 cat /dev/zero >&7 2>/dev/null || true   # fills it
SOLIS_PRINTER=$NO_PRINTER SOLIS_DATA_DIR=$DATA start_app bash -c 'exec 2>&7; exec "$0"' "$APP"
print_fails_and_goes_on "stderr a full pipe"
ask_to_end TERM "stderr a full pipe"
exec 7>&-
echo "stderr a full pipe nobody reads: the printer message, a key, still answering; TERM ended it in $ENDED_IN s"

# ---------------------------------------------------------------- a flood of input
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
# kind of events | how it is asked to end
while IFS='|' read -r kind how; do
    SOLIS_DATA_DIR=$DATA start_app "$APP"
    sleep 4.3; key space; sleep 1.2
    before=$(rss_kb "$APP_PID")
    sent=$("$FLOOD" "$(window_id)" 100000 "$kind") || fail "$kind flood: the flood tool failed"
    sleep 1
    after=$(rss_kb "$APP_PID")
    # A queue that kept the flood grows by tens of MB; a bounded one by nothing to speak of.
    [ "$after" -lt $((before + 8192)) ] || fail "$kind flood: the program grew from $before kB to $after kB"
    ask_to_end "$how" "$how after a flood of $kind"
    echo "flood of $kind ($sent): memory $before kB before, $after kB after; $how ended it in $ENDED_IN s"
done <<'EOF_CASES'
keys|TERM
clicks|close
mixed|TERM
EOF_CASES

# ---------------------------------------------------------------- too little memory
# From a limit the program's own libraries do not fit in, to one it runs in: one line and status
# 1 (the dynamic loader's own line, status 127, below what its libraries need), or a program that
# runs and ends when asked. A crash, an abort or an uncaught exception fails.
ran=0
for mb in 16 24 28 30 32 36 48 64; do
    (ulimit -v $((mb * 1024)); exec env SOLIS_DATA_DIR="$DATA" "$APP") >"$E2E_TMP/out" 2>"$E2E_TMP/err" &
    APP_PID=$!
    up=""
    for _ in $(seq 100); do
        kill -0 "$APP_PID" 2>/dev/null || break
        xdotool search --name "Solis Tarot" >/dev/null 2>&1 && { up=yes; break; }
        sleep 0.05
    done
    if [ -n "$up" ]; then
        sleep 4.3; key space; sleep 1.2   # past the title and opening screens, to the main menu
        ask_to_end TERM "ulimit -v $mb MB"
        [ -s "$E2E_TMP/err" ] && fail "ulimit -v $mb MB: ran but said: $(cat "$E2E_TMP/err")"
        ran=$((ran + 1))
        echo "ulimit -v $mb MB: runs, to the main menu; TERM ended it in $ENDED_IN s"
        continue
    fi
    status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    lines=$(wc -l <"$E2E_TMP/err")
    case $status in
        1) [ "$lines" = 1 ] && grep -q '^solis-tarot: ' "$E2E_TMP/err" ||
               fail "ulimit -v $mb MB: status 1 but not one line of ours: $(cat "$E2E_TMP/err")" ;;
        127) grep -q 'error while loading shared libraries' "$E2E_TMP/err" ||
               fail "ulimit -v $mb MB: status 127: $(cat "$E2E_TMP/err")" ;;
        *) fail "ulimit -v $mb MB: exit status $status: $(cat "$E2E_TMP/err")" ;;
    esac
    echo "ulimit -v $mb MB: status $status, $(cat "$E2E_TMP/err")"
done
[ "$ran" -ge 1 ] || fail "the program ran under none of the limits, 64 MB included"

# ---------------------------------------------------------------- the display's connection lost
# While a MUSIC cue never returns: the window's client killed (xkill), then the X server itself.
for lost in "the window killed" "the X server gone"; do
    : >"$MUSIC_LOG"
    MUSIC_HANG=/START:1 PATH=$E2E_TMP/bin:$PATH SOLIS_DATA_DIR=$DATA start_app "$APP"
    for _ in $(seq 50); do [ "$(logged /START:1)" -gt 0 ] && break; sleep 0.1; done
    music_pid=$(cut -d' ' -f1 "$MUSIC_LOG")
    sleep 0.5
    [ "$(group_alive "$music_pid")" -ge 2 ] || fail "$lost: MUSIC and its child are not running"
    if [ "$lost" = "the window killed" ]; then xdotool windowkill "$(window_id)"
    else kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=""; fi
    for _ in $(seq 60); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$APP_PID" 2>/dev/null && fail "$lost: the program still runs"
    status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    [ "$status" = 1 ] || fail "$lost: exit status $status: $(cat "$E2E_TMP/app.err")"
    for _ in $(seq 50); do [ "$(group_alive "$music_pid")" = 0 ] && break; sleep 0.05; done
    [ "$(group_alive "$music_pid")" = 0 ] || fail "$lost: MUSIC (group $music_pid) still runs after the program ended"
    echo "$lost while MUSIC never returns: status 1 ($(head -n1 "$E2E_TMP/app.err" | cut -c1-60)...), MUSIC and its child ended"
done
echo "window faults test passed"
