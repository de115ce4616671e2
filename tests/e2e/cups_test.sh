#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Printing through a real CUPS server. Starts a private cupsd (its own configuration, socket,
# spool, logs and backend directory under a temporary directory) with a queue whose backend
# appends every job to a file, then, through the program's printer port (the print_driver test
# executable):
#   - prints two reports, one to the default destination and one to the queue named by
#     SOLIS_PRINTER, and compares the bytes that arrived with the bytes of the reports;
#   - prints to a file named by SOLIS_PRINTER;
#   - reads the status of an enabled, a stopped, a rejecting and a missing queue, and of no server;
#   - checks that refused jobs are reported as refused and that nothing else arrived.
# Stops cupsd by its PID and removes everything at the end.
#
# Usage: cups_test.sh PATH/TO/print_driver
# Exit status: 0 passed, 1 failed (with a message), 77 skipped (not root, or CUPS not installed).
set -euo pipefail

DRIVER=${1:-}
export PATH="$PATH:/usr/sbin:/sbin"

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${WORK:-}" ] && [ -s "$WORK/log/error_log" ]; then
        echo "--- last lines of the cupsd error log:" >&2
        tail -n 20 "$WORK/log/error_log" >&2
    fi
    exit 1
}
skip() { echo "SKIP: $*"; exit 77; }

[ -n "$DRIVER" ] || fail "usage: cups_test.sh PATH/TO/print_driver"
[ -x "$DRIVER" ] || fail "no print driver at $DRIVER"
[ "$(id -u)" = 0 ] || skip "needs root: cupsd runs a backend of mode 0700 as root"
for tool in cupsd lpadmin lpstat cupsenable cupsdisable cupsaccept cupsreject cmp; do
    command -v "$tool" >/dev/null || skip "$tool not found (apt-get install cups cups-client cups-bsd)"
done
[ -d /usr/lib/cups/daemon ] || skip "no /usr/lib/cups/daemon (cups-daemon not installed)"

WORK=$(mktemp -d /tmp/solis-cups.XXXXXX)
# The private server: start_cupsd, add_queue, stop_cupsd.
. "$(dirname "$0")/cups_lib.sh"
cleanup() {
    stop_cupsd
    [ -n "${KEEP_WORK:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT

QUEUE=solistest
JOBS=$WORK/out/jobs.bin
DATA=$WORK/data

# ------------------------------------------------------------------ the private server
# Every client below talks to the private server only, and no user default leaks in.
start_cupsd
mkdir -p "$DATA"
echo "cupsd running, PID $CUPSD_PID, socket $SOCK"

add_queue "$QUEUE" "$JOBS"
echo "queue: $(lpstat -h "$SOCK" -p "$QUEUE")"

"$DRIVER" make-data "$DATA" || fail "the driver could not write its data files"

# ------------------------------------------------------------------ helpers
# status WANT [VAR=VALUE ...]: the printer status byte the program reads, in that environment.
status_is() {
    local want=$1
    shift
    local got
    got=$(env "$@" "$DRIVER" status 2>>"$WORK/log/driver.err") || fail "the driver failed reading the status"
    [ "$got" = "$want" ] || fail "status with ${*:-the default destination}: $got, expected $want"
    echo "status with ${*:-the default destination}: $got"
}

# run WANT COMMAND ARGS... [with VAR=VALUE ...]: the driver's answer must be WANT.
run_is() {
    local want=$1
    shift
    local args=() envs=()
    while [ $# -gt 0 ] && [ "$1" != with ]; do args+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    envs=("$@")
    local got
    got=$(env "${envs[@]}" "$DRIVER" "${args[@]}" 2>>"$WORK/log/driver.err") || fail "the driver failed: ${args[*]}"
    [ "$got" = "$want" ] || fail "${args[*]} with ${envs[*]:-the default destination}: \"$got\", expected \"$want\""
    echo "${args[0]} ${args[2]:-} with ${envs[*]:-the default destination}: $got"
}

completed_jobs() { lpstat -h "$SOCK" -W completed -o "$QUEUE" 2>/dev/null | wc -l; }

# Waits until N jobs have completed and the queue is empty.
wait_for_jobs() {
    local n=$1
    for _ in $(seq 300); do
        if [ "$(completed_jobs)" -ge "$n" ] && [ -z "$(lpstat -h "$SOCK" -o "$QUEUE" 2>/dev/null)" ]; then
            return 0
        fi
        sleep 0.1
    done
    fail "after 30 s, $(completed_jobs) of $n jobs completed; queue: $(lpstat -h "$SOCK" -o "$QUEUE")"
}

# ------------------------------------------------------------------ two reports, byte for byte
status_is 0x90
status_is 0x90 SOLIS_PRINTER=$QUEUE
run_is printed check "$DATA" 14 "$WORK/expected.bin"                          # Star, 22-card deck
run_is printed check "$DATA" 41 "$WORK/expected.bin" with SOLIS_PRINTER=$QUEUE  # Celtic Cross, full deck
wait_for_jobs 2
[ "$(completed_jobs)" = 2 ] || fail "expected 2 jobs, one per report; CUPS completed $(completed_jobs)"
[ -s "$WORK/expected.bin" ] || fail "the driver wrote no expected bytes"
head -c 20 "$WORK/expected.bin" | grep -q "^THE STAR SPREAD " || fail "the expected bytes do not start with the Star title"
grep -q "THE CELTIC CROSS SPREAD" "$WORK/expected.bin" || fail "the expected bytes hold no Celtic Cross report"
[ -f "$JOBS" ] || fail "the backend received nothing"
cmp "$JOBS" "$WORK/expected.bin" || fail "the bytes that reached the queue differ from the reports"
echo "2 jobs, $(wc -c <"$JOBS") bytes, identical to the two reports"

# ------------------------------------------------------------------ a file as the printer
run_is printed check "$DATA" 3 "$WORK/expected_file.bin" with SOLIS_PRINTER="$WORK/out/direct.bin"
cmp "$WORK/out/direct.bin" "$WORK/expected_file.bin" || fail "the bytes written to the file differ from the report"
echo "file target: $(wc -c <"$WORK/out/direct.bin") bytes, identical to the report"
status_is 0x08 SOLIS_PRINTER="$WORK/out"                 # a directory
status_is 0x08 SOLIS_PRINTER="$WORK/no/such/dir/file"    # nowhere to create it

# ------------------------------------------------------------------ not-ready queues
cupsdisable -h "$SOCK" "$QUEUE"
status_is 0x18
run_is error check "$DATA" 14
cupsenable -h "$SOCK" "$QUEUE"

cupsreject -h "$SOCK" "$QUEUE"
status_is 0x10
run_is error check "$DATA" 14
run_is refused send "$DATA" 14
cupsaccept -h "$SOCK" "$QUEUE"
status_is 0x90

status_is 0x08 SOLIS_PRINTER=nosuchqueue
run_is error check "$DATA" 14 with SOLIS_PRINTER=nosuchqueue
run_is refused send "$DATA" 14 with SOLIS_PRINTER=nosuchqueue

grep -q "could not be handed over" "$WORK/log/driver.err" || fail "a refused job was not told on stderr"

# Nothing of the refused or unready attempts reached the queue.
sleep 0.5
[ "$(completed_jobs)" = 2 ] || fail "jobs arrived that should not have: $(completed_jobs) completed"
cmp "$JOBS" "$WORK/expected.bin" || fail "the queue received bytes after the two reports"

# ------------------------------------------------------------------ no server at all
pid=$CUPSD_PID
stop_cupsd
kill -0 "$pid" 2>/dev/null && fail "cupsd (PID $pid) did not stop"
echo "cupsd stopped"
status_is 0x08
run_is refused send "$DATA" 14
grep -q "no printing service answers" "$WORK/log/driver.err" || fail "a missing server was not told on stderr"

echo "--- what the program told on stderr:"
sort -u "$WORK/log/driver.err"
echo "cups printing test passed"
