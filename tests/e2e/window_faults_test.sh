#!/usr/bin/env bash
# Faults from outside, in the real window under Xvfb:
#   - DISPLAY naming a server that is not running: status 1 and one line naming the display;
#   - SIGTERM, SIGINT, SIGHUP and the close button during each kind of wait (the title pause, the
#     opening screen's wait for a key, a main menu, the shuffle animation): the program ends at
#     once with status 0;
#   - a MUSIC file without a "#!" line is run (by /bin/sh); one that never returns keeps the
#     window answering (unmapped and mapped again, it is redrawn), and a signal or the close
#     button ends the program and everything the MUSIC command started.
#   window_faults_test.sh APP DATA WM_CLOSE
set -euo pipefail
APP=$1 DATA=$2 WM_CLOSE=$3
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
cat >"$E2E_TMP/bin/MUSIC" <<'EOF_MUSIC'
echo "$$ $*" >>"$MUSIC_LOG"
if [ "$2" = "$MUSIC_HANG" ]; then sleep 300 & wait; fi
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
echo "window faults test passed"
