#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The example MUSIC command with a stand-in player (a script that records its arguments and
# sleeps): START plays the right file in the background and returns, STOP ends the player and all
# it started, a second START leaves one player, the player ends with the program that asked for
# it, anything else does nothing and nothing is ever printed. Then the real program in a window:
# with SBSIM on the PATH the title screen plays track 1 and quitting ends it; without SBSIM no
# player is started.
set -euo pipefail
MUSIC=$(realpath "$1") APP=$2 DATA=$3
. "$(dirname "$0")/lib.sh"

# Leave no player behind, whatever happens.
end_players() {
    [ -f "$LOG" ] || return 0
    local pid
    while read -r pid _; do kill -TERM "-$pid" "$pid" 2>/dev/null || true; done <"$LOG"
}
trap 'end_players; cleanup' EXIT

export XDG_RUNTIME_DIR=$E2E_TMP/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
STATE=$XDG_RUNTIME_DIR/solis-tarot-music-$(id -u)
export LOG=$E2E_TMP/played
: >"$LOG"

# The stand-in player: one line "PID NAME ARGS" per start, then a child that sleeps.
mkdir "$E2E_TMP/players"
cat >"$E2E_TMP/players/player" <<'EOF'
#!/bin/sh
printf '%s %s %s\n' "$$" "${0##*/}" "$*" >>"$LOG"
sleep 300
EOF
chmod 755 "$E2E_TMP/players/player"
export SOLIS_MUSIC_PLAYER=$E2E_TMP/players/player
export SOLIS_MUSIC_DIR=$E2E_TMP/music
mkdir "$SOLIS_MUSIC_DIR"
touch "$SOLIS_MUSIC_DIR/01 - Opening.ogg" "$SOLIS_MUSIC_DIR/03 - The Empress.ogg" \
      "$SOLIS_MUSIC_DIR/13.ogg" "$SOLIS_MUSIC_DIR/30.ogg" "$SOLIS_MUSIC_DIR/track05.mp3"

# A process that still runs (a zombie has ended: nothing may reap orphans here).
alive() {
    local stat
    stat=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ $stat != Z* ]]
}
# Live processes in process group $1 (the player and what it started).
group_alive() { ps -e -o pgid=,stat= | awk -v g="$1" '$1 == g && $2 !~ /^Z/' | wc -l; }
# PIDs of the stand-in players that still run.
players_alive() {
    local pid
    while read -r pid _; do alive "$pid" && echo "$pid"; done <"$LOG"
    return 0
}
plays() { sed -n "s/^$1 [^ ]* //p" "$LOG"; }
last_pid() { tail -n1 "$LOG" | cut -d' ' -f1; }
entries() { wc -l <"$LOG"; }
more_than() { [ "$(entries)" -gt "$1" ]; }
# Waits up to 5 s for the command in "$@" to succeed.
eventually() {
    for _ in $(seq 50); do "$@" && return 0; sleep 0.1; done
    return 1
}
none_alive() { [ -z "$(players_alive)" ]; }
group_gone() { [ "$(group_alive "$1")" = 0 ]; }
not_alive() { ! alive "$1"; }

# Runs MUSIC with the words given, as the program does: it must end with status 0 and print
# nothing. (This shell is its caller: the player plays on while the caller runs.)
music() {
    local status=0
    "$MUSIC" "$@" >"$E2E_TMP/music.out" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "MUSIC $*: exit status $status"
    [ ! -s "$E2E_TMP/music.out" ] || fail "MUSIC $*: printed $(cat "$E2E_TMP/music.out")"
}

# ---------------------------------------------------------------- start and stop
music /Q /START:3
eventually more_than 0 || fail "START:3 started no player"
pid=$(last_pid)
alive "$pid" || fail "START:3: the player is not running"
[ "$(plays "$pid")" = "$SOLIS_MUSIC_DIR/03 - The Empress.ogg" ] || fail "START:3 played: $(plays "$pid")"
[ "$(readlink "/proc/$pid/fd/1")" = /dev/null ] || fail "the player writes to the caller's output"
[ -O "$STATE" ] && [ "$(cut -d' ' -f1 "$STATE")" = "$pid" ] || fail "no state file naming the player"
echo "START:3: player $pid plays $(plays "$pid")"

music /Q /STOP
eventually group_gone "$pid" || fail "STOP: the player or its child still runs"
[ ! -e "$STATE" ] || fail "STOP left the state file"
echo "STOP: player $pid and its child ended"

music /Q /START:3
eventually more_than 1 || fail "START:3 after a STOP started no player"
first=$(last_pid)
music /Q /START:5
eventually more_than 2 || fail "the second START started no player"
second=$(last_pid)
eventually not_alive "$first" || fail "the second START left the first player running"
sleep 1.5
[ "$(players_alive)" = "$second" ] || fail "after two STARTs running: $(players_alive | xargs)"
[ "$(plays "$second")" = "$SOLIS_MUSIC_DIR/track05.mp3" ] || fail "START:5 played: $(plays "$second")"
music /q /stop
eventually none_alive || fail "STOP after two STARTs: still running $(players_alive | xargs)"
echo "START:3 then START:5: one player ($second, track05.mp3); STOP ends it"

# ---------------------------------------------------------------- which file is track n
# files in the folder (separated by ","; a "/" at the end makes a folder) | track | file played,
# or "-" for none
while IFS='|' read -r files n expected; do
    rm -rf "$SOLIS_MUSIC_DIR"
    mkdir "$SOLIS_MUSIC_DIR"
    IFS=, read -r -a names <<<"$files"
    for name in "${names[@]}"; do
        case $name in
            */) mkdir "$SOLIS_MUSIC_DIR/${name%/}" ;;
            *) touch "$SOLIS_MUSIC_DIR/$name" ;;
        esac
    done
    before=$(entries)
    music /Q "/START:$n"
    if [ "$expected" = - ]; then
        sleep 0.3
        [ "$(entries)" = "$before" ] || fail "track $n of [$files]: played $(plays "$(last_pid)")"
    else
        eventually more_than "$before" || fail "track $n of [$files]: nothing played"
        got=$(plays "$(last_pid)")
        [ "$got" = "$SOLIS_MUSIC_DIR/$expected" ] || fail "track $n of [$files]: played $got, not $expected"
    fi
    music /Q /STOP
    eventually none_alive || fail "track $n of [$files]: STOP left a player"
    echo "track $n of [$files]: ${expected}"
done <<'EOF'
13.ogg,3.ogg|3|3.ogg
30.ogg,03 - Three.ogg|3|03 - Three.ogg
track03.flac|3|track03.flac
Track_3.wav|3|Track_3.wav
TRACK 007.ogg|7|TRACK 007.ogg
1.ogg,10.ogg|10|10.ogg
1.ogg,10.ogg|01|1.ogg
13.ogg,30.ogg,33.ogg|3|-
03/,3.ogg|3|3.ogg
03/|3|-
02.ogg|3|-
EOF

# ---------------------------------------------------------------- command lines that do nothing
rm -rf "$SOLIS_MUSIC_DIR"
mkdir "$SOLIS_MUSIC_DIR"
touch "$SOLIS_MUSIC_DIR/03.ogg" "$SOLIS_MUSIC_DIR/0.ogg"
for line in "" "/Q" "/START:3" "/Q /START:" "/Q /START:x" "/Q /START:-3" "/Q /START:3x" \
            "/Q /START:0" "/Q /START:3 /X" "/Q /PLAY:3" "/X /START:3" "/Q/START:3"; do
    before=$(entries)
    read -r -a words <<<"$line"
    music "${words[@]}"
    sleep 0.2
    [ "$(entries)" = "$before" ] || fail "\"MUSIC $line\" started a player"
done
echo "12 other command lines: nothing started, nothing printed, status 0"

# Nothing to play with: no folder, or a player that is not there.
SOLIS_MUSIC_DIR=$E2E_TMP/nowhere music /Q /START:3
SOLIS_MUSIC_PLAYER=$E2E_TMP/players/missing music /Q /START:3
music /Q /STOP
sleep 0.2
[ "$(entries)" = "$before" ] || fail "a player started without a folder or a player"
echo "no folder, missing player, STOP with nothing playing: quiet, status 0"

# A recorded process ID that now belongs to another process is left alone.
sleep 300 &
stranger=$!
echo "$stranger 1 single" >"$STATE"
music /Q /STOP
alive "$stranger" || fail "STOP killed a process it had not started"
kill "$stranger"
wait "$stranger" 2>/dev/null || true
echo "STOP leaves a reused process ID alone"

# ---------------------------------------------------------------- choosing a player
# Stand-ins under the names of real players, alone on the PATH with the tools MUSIC uses.
mkdir "$E2E_TMP/path"
for tool in id cat awk tr setsid sleep rm; do ln -s "$(command -v "$tool")" "$E2E_TMP/path/$tool"; done
for name in ogg123 mpg123 aplay; do ln -s "$E2E_TMP/players/player" "$E2E_TMP/path/$name"; done
rm -rf "$SOLIS_MUSIC_DIR"
mkdir "$SOLIS_MUSIC_DIR"
touch "$SOLIS_MUSIC_DIR/03.ogg" "$SOLIS_MUSIC_DIR/04.MP3" "$SOLIS_MUSIC_DIR/05.wav" \
      "$SOLIS_MUSIC_DIR/06.flac" "$SOLIS_MUSIC_DIR/07.mid"
# track | what plays it: the stand-in's name and arguments, or "-" for nothing
while read -r n expected; do
    before=$(entries)
    PATH=$E2E_TMP/path SOLIS_MUSIC_PLAYER='' music /Q "/START:$n"
    if [ "$expected" = - ]; then
        sleep 0.3
        [ "$(entries)" = "$before" ] || fail "track $n: a player started"
    else
        eventually more_than "$before" || fail "track $n: no player started"
        got=$(tail -n1 "$LOG" | cut -d' ' -f2-)
        [ "$got" = "${expected/DIR/$SOLIS_MUSIC_DIR}" ] || fail "track $n: played as $got"
    fi
    PATH=$E2E_TMP/path music /Q /STOP
    eventually none_alive || fail "track $n: STOP left a player"
    echo "track $n: ${expected}"
done <<'EOF'
3 ogg123 -q DIR/03.ogg
4 mpg123 -q DIR/04.MP3
5 aplay -q DIR/05.wav
6 ogg123 -q DIR/06.flac
7 -
EOF

# ---------------------------------------------------------------- the player ends with its caller
rm -rf "$SOLIS_MUSIC_DIR"
mkdir "$SOLIS_MUSIC_DIR"
touch "$SOLIS_MUSIC_DIR/01.ogg"
before=$(entries)
bash -c '"$0" /Q /START:1; sleep 0.5' "$MUSIC"
eventually more_than "$before" || fail "START:1 from a short-lived caller played nothing"
pid=$(last_pid)
eventually group_gone "$pid" || fail "the player outlived the program that started it"
echo "the player ends when its caller ends"

# ---------------------------------------------------------------- the real program
mkdir "$E2E_TMP/bin" "$E2E_TMP/elsewhere"
cp "$MUSIC" "$E2E_TMP/bin/MUSIC"
start_x
cd "$E2E_TMP/elsewhere"

run_program() {  # $1: "on" when SBSIM is on the PATH
    rm -rf "$E2E_TMP/bin/SBSIM"
    [ "$1" = on ] && mkdir "$E2E_TMP/bin/SBSIM"
    before=$(entries)
    PATH=$E2E_TMP/bin:$PATH SOLIS_DATA_DIR=$DATA start_app "$APP"
    if [ "$1" = on ]; then
        eventually more_than "$before" || fail "with SBSIM the title screen played nothing"
        pid=$(last_pid)
        [ "$(plays "$pid")" = "$SOLIS_MUSIC_DIR/01.ogg" ] || fail "title screen played $(plays "$pid")"
        alive "$pid" || fail "the title track is not playing"
    else
        sleep 2
    fi
    key space
    sleep 3.5
    key q
    wait_app
    [ "$APP_STATUS" = 0 ] || fail "exit status $APP_STATUS after Q"
}

run_program on
eventually group_gone "$pid" || fail "the title track plays on after the program ended"
echo "program with SBSIM on the PATH: track 1 at the title, stopped when the program ended"

run_program off
[ "$(entries)" = "$before" ] || fail "without SBSIM a player was started"
echo "program without SBSIM: no player started"
echo "music test passed"
