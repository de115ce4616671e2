#!/usr/bin/env bash
# Figures of the real program in a real window under Xvfb (1280 x 960, no window manager):
#   startup  time to the first presented frame (SOLIS_REPORT_FIRST_FRAME=1), 5 starts
#   idle     CPU while waiting, as % of one core over 10 s, at the mouse and keyboard main menus
#            and reading screens, sleeping in the event wait and with SOLIS_BUSY_POLL=1
#   present  present_bench: one changed frame converted, uploaded and presented
#   latency  key to presented frame for reveals, with a program built with the key-latency
#            report (SOLIS_REPORT_KEY_LATENCY=1); see docs/PERFORMANCE.md
#
#   bench/window_bench.sh APP DATA_DIR [PRESENT_BENCH] [LATENCY_APP]
#
# Without PRESENT_BENCH or LATENCY_APP those parts are left out; BENCH_PARTS picks some of
# "startup idle present latency" (all by default). BENCH_SHOTS=DIR keeps a screenshot of every
# screen measured; IDLE_SECONDS changes the idle window. Needs Xvfb, xdotool and ImageMagick (tests/e2e/lib.sh).
set -euo pipefail
APP=$1 DATA=$2 PRESENT=${3:-} LATENCY_APP=${4:-}
. "$(dirname "$0")/../tests/e2e/lib.sh"

PARTS=${BENCH_PARTS:-startup idle present latency}
part() { [[ " $PARTS " == *" $1 "* ]]; }
TICKS=$(getconf CLK_TCK)
IDLE_SECONDS=${IDLE_SECONDS:-10}

# utime + stime of a process in clock ticks (the fields after the command name in /proc/PID/stat).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
# Time on a CPU in nanoseconds, a finer count of the same.
cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat" 2>/dev/null || echo 0; }
now_ns() { date +%s%N; }

# Prints the CPU use of the program over IDLE_SECONDS, labelled $1.
measure_idle() {
    local label=$1
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended before: $label"
    [ -n "${BENCH_SHOTS:-}" ] && shot "$BENCH_SHOTS/$(echo "$label" | tr -c 'a-zA-Z0-9\n' '_').png"
    local t0 n0 w0 t1 n1 w1
    t0=$(cpu_ticks "$APP_PID") n0=$(cpu_ns "$APP_PID") w0=$(now_ns)
    sleep "$IDLE_SECONDS"
    t1=$(cpu_ticks "$APP_PID") n1=$(cpu_ns "$APP_PID") w1=$(now_ns)
    awk -v l="$label" -v dt=$((t1 - t0)) -v hz="$TICKS" -v dn=$((n1 - n0)) -v dw=$((w1 - w0)) 'BEGIN {
        printf "idle %-44s %6.2f %% of one core (stat: %d ticks in %.1f s; schedstat %.3f %%)\n",
               l, 100 * dt / hz / (dw / 1e9), dt, dw / 1e9, 100 * dn / dw }'
}

stop_app() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}

# Title (3 s) and opening pause (1 s), a key, then the main menu of the input mode.
through_startup() {
    sleep 4.5
    key space
    sleep 1.5
}

start_x

part startup && for i in 1 2 3 4 5; do
    [ "$i" = 1 ] && echo "== start-up to the first presented frame"
    SOLIS_REPORT_FIRST_FRAME=1 SOLIS_DATA_DIR=$DATA start_app "$APP"
    for _ in $(seq 100); do
        grep -q "first frame presented" "$E2E_TMP/app.err" && break
        sleep 0.05
    done
    line=$(grep "first frame presented" "$E2E_TMP/app.err" || true)
    [ -n "$line" ] || fail "no first-frame report: $(cat "$E2E_TMP/app.err")"
    echo "start $i: ${line#solis-tarot: }"
    stop_app
done

part idle && for busy in 0 1; do
    [ "$busy" = 0 ] && echo "== idle CPU (${IDLE_SECONDS} s each)"
    mode="SOLIS_BUSY_POLL=$busy"
    SOLIS_BUSY_POLL=$busy SOLIS_DATA_DIR=$DATA start_app "$APP"
    through_startup
    measure_idle "mouse main menu, $mode"
    click 50 43            # the Star box of the mouse main menu
    sleep 3                # shuffle animation: 19 steps of 100 ms
    measure_idle "mouse reading screen (Star), $mode"
    stop_app

    SOLIS_BUSY_POLL=$busy SOLIS_DATA_DIR=$DATA start_app "$APP"
    through_startup
    click 40 28            # "W. Mouse": keyboard menus from here on
    sleep 1
    measure_idle "keyboard main menu, $mode"
    key b                  # Celtic Cross
    sleep 3
    measure_idle "keyboard reading screen (Celtic), $mode"
    stop_app
done

if [ -n "$PRESENT" ] && part present; then
    echo "== present of one frame in the window"
    "$PRESENT" "$DATA" 300
fi

if [ -n "$LATENCY_APP" ] && part latency; then
    echo "== key to presented frame, keyboard Celtic Cross, positions A to J"
    SOLIS_REPORT_KEY_LATENCY=1 SOLIS_DATA_DIR=$DATA start_app "$LATENCY_APP"
    through_startup
    click 40 28
    sleep 1
    key b
    sleep 3
    for round in 1 2 3; do
        for letter in a b c d e f g h i j; do
            key "$letter"      # reveal
            sleep 0.3
            key space          # back to the layout
            sleep 0.3
        done
    done
    key q
    wait_app
    # The reports in order: the opening key, the spread key, then a reveal and a way back per letter.
    grep "key to present" "$E2E_TMP/app.err" | awk '{ print $(NF - 1) }' | tail -n +3 | awk '
        NR % 2 == 1 { r[++nr] = $1 } NR % 2 == 0 { b[++nb] = $1 }
        function stats(a, n, name,   i, j, t, s) {
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
            for (i = 1; i <= n; i++) s += a[i]
            printf "%-22s n=%d  mean %.2f ms  median %.2f ms  max %.2f ms\n", name, n, s / n, a[int((n + 1) / 2)], a[n]
        }
        END { stats(r, nr, "key to reveal shown"); stats(b, nb, "key to layout shown") }'
fi
