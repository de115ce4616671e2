#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Figures of the real program in a real window under Xvfb (1280 x 960, no window manager), each
# taken for the default window (no OpenGL) and, in the same run, for the OpenGL opt-in
# (SOLIS_OPENGL=1):
#   startup  exec to the first presented frame (5 starts), threads and resident memory at the first
#            menu, and which libraries are loaded
#   memory   resident memory at the first menu and after ten spreads with every position revealed
#   idle     CPU over IDLE_SECONDS (20) at the mouse main menu, and the wake-ups while idle: context
#            switches of all threads (/proc), and the system calls strace counts
#   pointer  CPU while the pointer moves about 100 times a second for 10 s over the mouse main menu
#            (also with the arrow drawn into the picture, SOLIS_DRAWN_POINTER=1)
#   present  present_bench: one pixel, a text area and the whole screen changed and presented
#   latency  key to presented frame for reveals (SOLIS_REPORT_KEY_LATENCY=1); see docs/PERFORMANCE.md
#
#   bench/window_bench.sh APP DATA_DIR [PRESENT_BENCH]
#
# BENCH_PARTS picks some of "startup memory idle pointer present latency" (all by default);
# BENCH_MODES some of "default opengl". Needs Xvfb, xdotool, ImageMagick and strace.
set -euo pipefail
APP=$1 DATA=$2 PRESENT=${3:-}
. "$(dirname "$0")/../tests/e2e/lib.sh"

PARTS=${BENCH_PARTS:-startup memory idle pointer present latency}
MODES=${BENCH_MODES:-default opengl}
part() { [[ " $PARTS " == *" $1 "* ]]; }
TICKS=$(getconf CLK_TCK)
IDLE_SECONDS=${IDLE_SECONDS:-20}

mode_env() {  # the environment of a mode
    case $1 in
        default) echo "SOLIS_OPENGL=0" ;;
        opengl) echo "SOLIS_OPENGL=1" ;;
        drawn) echo "SOLIS_OPENGL=0 SOLIS_DRAWN_POINTER=1" ;;
    esac
}
start_mode() {  # $1 mode, then more VAR=value settings
    local mode=$1
    shift
    # shellcheck disable=SC2046
    env $(mode_env "$mode") "$@" SOLIS_DATA_DIR="$DATA" bash -c 'date +%s.%N >"$0"; exec "$1"' "$E2E_TMP/exec-time" "$APP" \
        >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" &
    APP_PID=$!
    for _ in $(seq 200); do
        xdotool search --name "Solis Tarot" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "no window appeared ($mode)"
}
stop_app() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}
through_startup() { sleep 4.5; key space; sleep 1.5; }

# utime + stime of all threads, in clock ticks; finer: time on a CPU in ns (schedstat).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s + 0 }'; }
now_ns() { date +%s%N; }
rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
threads() { ls "/proc/$1/task" | wc -l; }

# CPU of the program while `$@` runs (or for IDLE_SECONDS with no command), labelled $1... printed
# as % of one core with the context switches per second.
measure() {
    local label=$1
    shift
    local t0 n0 s0 w0 t1 n1 s1 w1
    t0=$(cpu_ticks "$APP_PID") n0=$(cpu_ns "$APP_PID") s0=$(switches "$APP_PID") w0=$(now_ns)
    if [ $# -gt 0 ]; then "$@"; else sleep "$IDLE_SECONDS"; fi
    t1=$(cpu_ticks "$APP_PID") n1=$(cpu_ns "$APP_PID") s1=$(switches "$APP_PID") w1=$(now_ns)
    awk -v l="$label" -v dt=$((t1 - t0)) -v hz="$TICKS" -v dn=$((n1 - n0)) -v ds=$((s1 - s0)) -v dw=$((w1 - w0)) 'BEGIN {
        printf "%-44s %7.3f %% of one core (schedstat; stat %d ticks) in %.1f s, %.2f context switches/s\n",
               l, 100 * dn / dw, dt, dw / 1e9, ds / (dw / 1e9) }'
}

start_x

if part startup; then
    echo "== exec to the first presented frame, threads and memory at the first menu"
    for mode in $MODES; do
        firsts=()
        for i in 1 2 3 4 5; do
            start_mode "$mode" SOLIS_REPORT_FIRST_FRAME=1
            for _ in $(seq 100); do grep -q "first frame presented" "$E2E_TMP/app.err" && break; sleep 0.05; done
            line=$(grep "first frame presented" "$E2E_TMP/app.err" || true)
            [ -n "$line" ] || fail "no first-frame report: $(cat "$E2E_TMP/app.err")"
            wall=$(echo "$line" | sed 's/.*wall clock \([0-9.]*\)).*/\1/')
            ms=$(awk -v a="$(cat "$E2E_TMP/exec-time")" -v b="$wall" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
            firsts+=("$ms")
            echo "$mode start $i: exec to first frame $ms ms; ${line#solis-tarot: }" | sed 's/; wall clock [0-9.]*//'  
            if [ "$i" = 5 ]; then
                through_startup
                libs=$(grep -c -E 'libGL|libLLVM|dri' "/proc/$APP_PID/maps" || true)
                echo "$mode: threads: $(cat /proc/"$APP_PID"/task/*/comm | tr '\n' ' ')"
                echo "$mode: at the first menu: $(threads "$APP_PID") threads, VmRSS $(rss_kib "$APP_PID") KiB," \
                     "$libs mappings of OpenGL, LLVM or DRI libraries"
            fi
            stop_app
        done
        printf '%s\n' "${firsts[@]}" | sort -n | awk -v m="$mode" '{ a[NR] = $1 } END {
            printf "%s: exec to first frame, 5 starts (ms): %s %s %s %s %s; median %s\n", m, a[1], a[2], a[3], a[4], a[5], a[3] }'
    done
fi

if part memory; then
    echo "== resident memory: first menu, then ten keyboard spreads with every position revealed"
    for mode in $MODES; do
        start_mode "$mode"
        through_startup
        first=$(rss_kib "$APP_PID")
        click 40 28; sleep 0.6     # "W. Mouse"
        # Spreads A to J and their numbers of positions.
        for spread in a:5 b:10 c:7 d:1 e:3 f:13 g:8 h:5 i:7 j:7; do
            k=${spread%%:*} n=${spread##*:}
            key "$k"; sleep 2.4
            for p in $(echo abcdefghijklm | cut -c1-"$n" | fold -w1); do
                key "$p"; sleep 0.12; key space; sleep 0.12
            done
            key Escape; sleep 0.3
        done
        after=$(rss_kib "$APP_PID")
        echo "$mode: VmRSS at the first menu $first KiB; after ten spreads, 66 reveals $after KiB ($((after - first)) KiB more);" \
             "VmHWM $(awk '/^VmHWM/ { print $2 }' "/proc/$APP_PID/status") KiB"
        stop_app
    done
fi

if part idle; then
    echo "== idle at the mouse main menu (${IDLE_SECONDS} s)"
    for mode in $MODES; do
        start_mode "$mode"
        through_startup
        xdotool mousemove 700 500; sleep 1
        measure "$mode: idle"
        strace -f -c -p "$APP_PID" -o "$E2E_TMP/strace.txt" &
        st=$!
        sleep 10
        kill -INT "$st"; wait "$st" 2>/dev/null || true
        calls=$(awk '$NF == "total" { print $(NF - 1) == "" ? 0 : $(NF - 1) }' "$E2E_TMP/strace.txt")
        [ -n "$calls" ] || calls=0
        echo "$mode: strace over 10 s idle: $calls system calls"
        stop_app
    done
fi

# Moves the pointer back and forth over the mouse main menu, 1000 moves 10 ms apart, in one
# xdotool (so that no process is started per move).
pointer_moves() {
    local args=() i
    for i in $(seq 0 999); do args+=(mousemove $((200 + (i % 100) * 8)) $((300 + (i % 7) * 40)) sleep 0.01); done
    local t0 t1
    t0=$(now_ns)
    xdotool "${args[@]}"
    t1=$(now_ns)
    POINTER_RATE=$(awk -v d=$((t1 - t0)) 'BEGIN { printf "%.0f", 1000 / (d / 1e9) }')
}

if part pointer; then
    echo "== the pointer moving over the mouse main menu (1000 moves, 10 ms apart)"
    for mode in $MODES drawn; do
        [[ " $MODES " == *" default "* ]] || [ "$mode" != drawn ] || continue
        start_mode "$mode"
        through_startup
        measure "$mode: pointer moving" pointer_moves
        echo "$mode: about $POINTER_RATE moves a second"
        stop_app
    done
fi

if [ -n "$PRESENT" ] && part present; then
    echo "== present in the window (present_bench)"
    for mode in $MODES; do
        echo "-- $mode"
        # shellcheck disable=SC2046
        env $(mode_env "$mode") "$PRESENT" "$DATA" 200 | grep -E "present,|nothing to show"
    done
fi

if part latency; then
    echo "== key to presented frame, keyboard Celtic Cross, positions A to J, three times"
    for mode in $MODES; do
        start_mode "$mode" SOLIS_REPORT_KEY_LATENCY=1
        through_startup
        click 40 28
        sleep 1
        key b
        sleep 3
        for round in 1 2 3; do
            for letter in a b c d e f g h i j; do
                key "$letter"; sleep 0.3
                key space; sleep 0.3
            done
        done
        key q
        wait_app
        # The reports in order: the opening key, the click, the spread key, then a reveal and a way
        # back per letter.
        grep "key to present" "$E2E_TMP/app.err" | awk '{ print $(NF - 1) }' | tail -n 60 | awk -v m="$mode" '
            NR % 2 == 1 { r[++nr] = $1 } NR % 2 == 0 { b[++nb] = $1 }
            function stats(a, n, name,   i, j, t, s) {
                for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
                for (i = 1; i <= n; i++) s += a[i]
                printf "%s: %-20s n=%d  mean %.2f ms  median %.2f ms  max %.2f ms\n", m, name, n, s / n, a[int((n + 1) / 2)], a[n]
            }
            END { stats(r, nr, "key to reveal shown"); stats(b, nb, "key to layout shown") }'
    done
fi
