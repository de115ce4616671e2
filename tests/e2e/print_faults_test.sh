#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Printing when things outside the program go wrong. A report is printed whole or the printer
# message shows; no partial report is left; every wait on the print server is bounded; the program
# stays answering and ends at once when asked, and what was not handed over is not sent later.
#   - FIFOs as the printer: no reader (not ready, no hang); a reader that goes away mid-report
#     (a failed write, not the end of the program);
#   - a full file system (a tmpfs of 16 KB): the file is cut back to its length before the report;
#   - the file-size limit (ulimit -f) reached during a report: not killed by SIGXFSZ, the
#     message, the file cut back to its length before;
#   - a socket that answers with something other than a printing service: said so, not "no
#     default destination";
#   - a private cupsd behind a proxy socket that passes, stalls or cuts the connection carrying
#     the report, and the server stopped with SIGSTOP: the message, no job left, nothing printed;
#   - the real program in a window during those waits: redrawn when mapped again, the message
#     after the time limit, and SIGTERM, SIGINT, SIGHUP or the close button end it at once.
#   print_faults_test.sh PRINT_DRIVER FAULT_PROXY APP DATA WM_CLOSE
# Exit status: 0 passed, 1 failed, 77 skipped (not root, or CUPS not installed).
set -euo pipefail
DRIVER=$1 PROXY=$2 APP=$3 APP_DATA=$4 WM_CLOSE=$5
export PATH="$PATH:/usr/sbin:/sbin"
HERE=$(dirname "$0")
. "$HERE/lib.sh"
. "$HERE/cups_lib.sh"

if why=$(cups_missing); then echo "SKIP: $why"; exit 77; fi

WORK=$(mktemp -d /tmp/solis-print-faults.XXXXXX)
PROXY_PID="" SMALL=""
stop_proxy() {
    if [ -n "$PROXY_PID" ]; then kill "$PROXY_PID" 2>/dev/null || true; wait "$PROXY_PID" 2>/dev/null || true; fi
    PROXY_PID=""
}
all_cleanup() {
    stop_proxy
    stop_cupsd
    [ -n "$SMALL" ] && umount "$SMALL" 2>/dev/null || true
    cleanup
    [ -n "${KEEP_WORK:-}" ] || rm -rf "$WORK"
}
trap all_cleanup EXIT
DATA=$WORK/data
mkdir -p "$DATA"
"$DRIVER" make-data "$DATA" || fail "the driver could not write its data files"
ERR=$WORK/driver.err

# driver WANT ARGS...: runs the print driver (bounded by timeout: it must not hang); its answer
# must be WANT; TOOK says how long it took.
driver() {
    local want=$1 start end got status=0
    shift
    start=$(date +%s%N)
    got=$(timeout 60 "$DRIVER" "$@" 2>>"$ERR") || status=$?
    end=$(date +%s%N)
    TOOK=$(awk -v ns=$((end - start)) 'BEGIN { printf "%.2f", ns / 1e9 }')
    [ "$status" = 0 ] || fail "print_driver $*: exit status $status (124: hung; 141: killed by SIGPIPE)"
    [ "$got" = "$want" ] || fail "print_driver $*: \"$got\", expected \"$want\""
}
told() { grep -q -- "$1" "$ERR" || fail "not told on stderr: $1 (told: $(cat "$ERR"))"; }

# ---------------------------------------------------------------- FIFOs as the printer
FIFO=$WORK/printer.fifo
mkfifo "$FIFO"
: >"$ERR"
SOLIS_PRINTER=$FIFO driver 0x08 status
SOLIS_PRINTER=$FIFO driver error check "$DATA" 14
told "nothing reads from it"
echo "FIFO without a reader: status 0x08 and the printer message, in $TOOK s"

: >"$ERR"
head -c 1000 <"$FIFO" >"$WORK/fifo.got" &
reader=$!
exec 3>"$FIFO"                      # returns once the reader has the FIFO open
SOLIS_PRINTER=$FIFO driver refused bytes 1000000
exec 3>&-
wait "$reader" || true
told "Broken pipe"
[ "$(wc -c <"$WORK/fifo.got")" = 1000 ] || fail "the FIFO's reader got $(wc -c <"$WORK/fifo.got") bytes"
echo "FIFO whose reader leaves after 1000 bytes of 1000000: refused and told (Broken pipe), not killed"

# ---------------------------------------------------------------- a full file system
SMALL=$WORK/small
mkdir "$SMALL"
if mount -t tmpfs -o size=16k,mode=0755 solis-small "$SMALL" 2>"$WORK/mount.err"; then
    FILE=$SMALL/readings.txt
    : >"$ERR"
    head -c 12000 /dev/urandom >"$WORK/earlier.bin"
    cp "$WORK/earlier.bin" "$FILE"
    SOLIS_PRINTER=$FILE driver printed check "$DATA" 14 "$WORK/star.bin"
    cat "$WORK/earlier.bin" "$WORK/star.bin" | cmp - "$FILE" || fail "the report that fits was not appended whole"
    cp "$FILE" "$WORK/before.bin"
    echo "16 KB file system: a report of $(wc -c <"$WORK/star.bin") bytes after $(wc -c <"$WORK/earlier.bin") bytes printed whole"
    # The Celtic Cross of the full deck does not fit in what is left.
    SOLIS_PRINTER=$FILE driver error check "$DATA" 41 "$WORK/celtic.bin"
    cmp "$WORK/before.bin" "$FILE" || fail "a report that did not fit left $(($(wc -c <"$FILE") - $(wc -c <"$WORK/before.bin"))) bytes behind"
    SOLIS_PRINTER=$FILE driver refused bytes 100000
    cmp "$WORK/before.bin" "$FILE" || fail "100000 bytes that did not fit left some behind"
    told "No space left on device"
    echo "16 KB file system: a $(wc -c <"$WORK/celtic.bin")-byte report and 100000 bytes that do not fit:" \
         "the printer message, the file back at $(wc -c <"$FILE") bytes"
    umount "$SMALL"
    SMALL=""
else
    echo "SKIP (full file system): cannot mount a tmpfs here: $(cat "$WORK/mount.err")"
fi

# ---------------------------------------------------------------- the file-size limit
# Limit in 1 KB blocks | what was in the file | the report (a spread's code) | what the driver says
LIMITED=$WORK/limited.txt
while IFS='|' read -r blocks earlier code want; do
    : >"$ERR"
    head -c "$earlier" /dev/urandom >"$LIMITED"
    cp "$LIMITED" "$WORK/limited.before"
    : >"$WORK/limited.report"
    SOLIS_PRINTER=/dev/null driver printed check "$DATA" "$code" "$WORK/limited.report"  # the report's bytes
    (ulimit -f "$blocks"; SOLIS_PRINTER=$LIMITED driver "$want" check "$DATA" "$code") ||
        fail "ulimit -f $blocks, $earlier bytes, report $code: see above"
    if [ "$want" = printed ]; then
        cat "$WORK/limited.before" "$WORK/limited.report" | cmp - "$LIMITED" || fail "ulimit -f $blocks: the report that fits was not appended whole"
    else
        cmp "$WORK/limited.before" "$LIMITED" ||
            fail "ulimit -f $blocks: a report past the limit left $(($(wc -c <"$LIMITED") - earlier)) bytes behind"
        told "File too large"
    fi
    echo "ulimit -f $blocks KB, $earlier bytes in the file, a $(wc -c <"$WORK/limited.report")-byte report: $want, the file $(wc -c <"$LIMITED") bytes"
done <<'EOF_CASES'
64|200|14|printed
4|200|41|error
4|4000|14|error
EOF_CASES

# ---------------------------------------------------------------- something else at the socket
# Started as the proxy the cleanup ends, so that a failed case cannot leave the run waiting for it.
"$PROXY" "$WORK/garbage.sock" none garbage >"$WORK/garbage.out" 2>"$WORK/garbage.err" &
PROXY_PID=$!
for _ in $(seq 50); do grep -q ready "$WORK/garbage.out" 2>/dev/null && break; sleep 0.1; done
# Which destination | what stderr says
while IFS='|' read -r printer what; do
    : >"$ERR"
    SOLIS_PRINTER=$printer CUPS_SERVER=$WORK/garbage.sock driver 0x08 status
    # The library's own reason may follow in brackets ("Broken pipe" when the proxy hung up first).
    told "$what is not available (no usable answer from the printing service at $WORK/garbage.sock"
    grep -q "no default destination\|no such queue" "$ERR" && fail "a socket that is no printing service was told as no destination"
    echo "$what at a socket that answers garbage: status 0x08, told there is no usable answer"
done <<'EOF_CASES'
|the default destination
somequeue|queue "somequeue"
EOF_CASES
kill "$PROXY_PID"; wait "$PROXY_PID" 2>/dev/null || true
PROXY_PID=""

# ---------------------------------------------------------------- a print server that fails
start_cupsd
QUEUE=solisfaults
JOBS=$WORK/out/jobs.bin
add_queue "$QUEUE" "$JOBS"
SERVER=$SOCK
echo "cupsd running, PID $CUPSD_PID"

pending() { lpstat -h "$SERVER" -o 2>/dev/null | wc -l; }
printed_bytes() { [ -f "$JOBS" ] && wc -c <"$JOBS" || echo 0; }
# Nothing more arrives and no job is left waiting, once the server had time to act.
nothing_sent() {
    local before=$1 what=$2
    sleep 1.5
    [ "$(pending)" = 0 ] || fail "$what: a job is left on the server: $(lpstat -h "$SERVER" -o)"
    [ "$(printed_bytes)" = "$before" ] || fail "$what: $(($(printed_bytes) - before)) bytes were printed after all"
}
wait_printed() {
    for _ in $(seq 100); do [ "$(printed_bytes)" -ge "$1" ] && [ "$(pending)" = 0 ] && return 0; sleep 0.1; done
    fail "the job did not complete"
}

PROXY_SOCK=$WORK/proxy.sock
start_proxy() {
    stop_proxy
    : >"$WORK/proxy.out"            # the last proxy's "ready" must not count for this one
    "$PROXY" "$PROXY_SOCK" "$SERVER" "$1" >"$WORK/proxy.out" 2>>"$WORK/proxy.err" &
    PROXY_PID=$!
    for _ in $(seq 50); do grep -q ready "$WORK/proxy.out" 2>/dev/null && return 0; sleep 0.1; done
    fail "the proxy did not start"
}

# Through a proxy that only watches, a report prints whole: the proxy itself breaks nothing.
start_proxy pass
: >"$WORK/expected.bin"
CUPS_SERVER=$PROXY_SOCK driver printed check "$DATA" 14 "$WORK/expected.bin"
wait_printed "$(wc -c <"$WORK/expected.bin")"
cmp "$JOBS" "$WORK/expected.bin" || fail "the report through the proxy differs"
echo "through the proxy: $(printed_bytes) bytes printed, identical to the report"

# mode | what the driver says | what stderr says
while IFS='|' read -r mode want reason; do
    start_proxy "$mode"
    : >"$ERR"
    before=$(printed_bytes)
    CUPS_SERVER=$PROXY_SOCK driver "$want" check "$DATA" 41
    grep -q "broke" "$WORK/proxy.err" || fail "$mode: the proxy never saw the report"
    : >"$WORK/proxy.err"
    told "$reason"
    nothing_sent "$before" "connection ${mode}"
    echo "connection ${mode} while the report flows: the printer message after $TOOK s, no job left, nothing printed"
done <<'EOF_CASES'
cut|error|could not be handed over
stall|error|did not answer within 10 s
EOF_CASES
stop_proxy

# The server stopped before the print: the status query gives up after its time limit.
: >"$ERR"
before=$(printed_bytes)
kill -STOP "$CUPSD_PID"
driver 0x08 status
status_took=$TOOK
driver error check "$DATA" 14
kill -CONT "$CUPSD_PID"
told "did not answer within 3 s"
nothing_sent "$before" "stopped server"
echo "server stopped: status 0x08 after $status_took s, the printer message after $TOOK s, nothing printed once it went on"

# ---------------------------------------------------------------- the real program waiting on it
start_x
# The keyboard Star spread, then P.
to_print() {
    sleep 4.3; key space; sleep 1.2
    click 40 28; sleep 0.6         # "W. Mouse": the keyboard menus
    key a; sleep 2.8               # the Star spread and its shuffle
    key p
}
white_in_message() { count_colour "$1" "#FFFFFF" 5 400 222 28; }
red_in_quit_cell() { count_colour "$1" "#AA0000" 7 5 75 13; }

# A stalled job: the window is redrawn when mapped again, and the message shows after the limit.
start_proxy stall
before=$(printed_bytes)
CUPS_SERVER=$PROXY_SOCK SOLIS_DATA_DIR=$APP_DATA start_app "$APP"
to_print
sleep 2
grep -q broke "$WORK/proxy.err" || fail "window: the proxy never saw the report"
win=$(window_id)
shot "$WORK/waiting.png"
xdotool windowunmap "$win"; sleep 0.4; shot "$WORK/unmapped.png"
xdotool windowmap "$win"; sleep 0.6; shot "$WORK/mapped.png"
xdotool windowfocus "$win"       # no window manager gives the focus back
wait_red=$(red_in_quit_cell "$WORK/waiting.png")
[ "$wait_red" -gt 500 ] || fail "window: the reading was not on show during the print ($wait_red red pixels)"
[ "$(red_in_quit_cell "$WORK/unmapped.png")" -lt 50 ] || fail "window: the unmapped window still showed"
[ "$(red_in_quit_cell "$WORK/mapped.png")" = "$wait_red" ] || fail "window: not redrawn while the print waited"
[ "$(white_in_message "$WORK/waiting.png")" = 0 ] || fail "window: the message showed before the limit"
shown=""
for _ in $(seq 30); do
    sleep 0.5
    shot "$WORK/message.png"
    [ "$(white_in_message "$WORK/message.png")" -gt 100 ] && { shown=yes; break; }
done
[ -n "$shown" ] || fail "window: no printer message within 15 s of a stalled job"
key space; sleep 0.5
shot "$WORK/after.png"
[ "$(white_in_message "$WORK/after.png")" = 0 ] || fail "window: the message stayed after a key"
key q
wait_app
[ "$APP_STATUS" = 0 ] || fail "window: exit status $APP_STATUS after Q"
: >"$WORK/proxy.err"
nothing_sent "$before" "window, stalled job"
echo "window, stalled job: redrawn when mapped again, the printer message after the limit, a key, Q: status 0, nothing printed"

# Asked to end while the print waits: at once, status 0, and nothing is sent afterwards.
# how | the fault
while IFS='|' read -r how fault; do
    before=$(printed_bytes)
    if [ "$fault" = stall ]; then start_proxy stall; server=$PROXY_SOCK; else stop_proxy; server=$SERVER; fi
    CUPS_SERVER=$server SOLIS_DATA_DIR=$APP_DATA start_app "$APP"
    if [ "$fault" = stopped ]; then
        sleep 4.3; key space; sleep 1.2; click 40 28; sleep 0.6; key a; sleep 2.8
        kill -STOP "$CUPSD_PID"
        key p
    else
        to_print
    fi
    sleep 1.5
    [ "$fault" = stall ] && { grep -q broke "$WORK/proxy.err" || fail "$how: the proxy never saw the report"; }
    ask_to_end "$how" "$how while the print waits on a $fault server"
    kill -CONT "$CUPSD_PID"
    : >"$WORK/proxy.err"
    nothing_sent "$before" "$how while the print waits on a $fault server"
    echo "$how while the print waits on a $fault server: ended in $ENDED_IN s, status 0; nothing printed afterwards"
done <<'EOF_CASES'
close|stall
INT|stall
TERM|stopped
HUP|stopped
EOF_CASES
stop_proxy

# Starts a report through a stalling proxy and kills the print server once the proxy has seen it
# flow; the driver runs on as job_driver. $1 names the case; `before` holds the printed bytes.
kill_server_mid_report() {
    start_proxy stall
    : >"$ERR"
    before=$(printed_bytes)
    CUPS_SERVER=$PROXY_SOCK timeout 60 "$DRIVER" check "$DATA" 41 >"$WORK/killed.out" 2>>"$ERR" &
    job_driver=$!
    for _ in $(seq 100); do grep -q broke "$WORK/proxy.err" && break; sleep 0.1; done
    grep -q broke "$WORK/proxy.err" || fail "$1: the proxy never saw the report"
    kill -KILL "$CUPSD_PID"
    wait "$CUPSD_PID" 2>/dev/null || true
    CUPSD_PID=""
}

# The server killed while the report flows, the proxy in front of it left answering: the cancel
# reaches the proxy, which has no server behind it, and the reason says so (not "Success").
kill_server_mid_report "server killed behind the proxy"
status=0
wait "$job_driver" || status=$?
stop_proxy
: >"$WORK/proxy.err"
[ "$status" = 0 ] && [ "$(cat "$WORK/killed.out")" = error ] ||
    fail "server killed behind the proxy: the driver said \"$(cat "$WORK/killed.out")\", status $status"
told "could not be cancelled (the printing service at $PROXY_SOCK did not answer)"
grep -q "(Success)" "$ERR" && fail "server killed behind the proxy: a failure was told as \"Success\": $(cat "$ERR")"
start_cupsd
add_queue "$QUEUE" "$JOBS"          # a server killed soon after a change may not have kept it
nothing_sent "$before" "server killed behind the proxy and started again"
echo "server killed behind a proxy while the report flows: the printer message, the failed cancel told as such"

# The server killed while the report flows: the printer message, and once a new server runs on
# the same spool, the half-sent job does not print.
kill_server_mid_report "server killed"
stop_proxy
status=0
wait "$job_driver" || status=$?
[ "$status" = 0 ] && [ "$(cat "$WORK/killed.out")" = error ] ||
    fail "server killed: the driver said \"$(cat "$WORK/killed.out")\", status $status"
told "could not be handed over"
grep -q "successful-ok" "$ERR" && fail "server killed: a broken connection was told as \"successful-ok\""
start_cupsd
nothing_sent "$before" "server killed and started again"
echo "server killed while the report flows: the printer message; started again, it prints nothing of it"

echo "--- what the program told on stderr:"
sort -u "$ERR"
echo "print faults test passed"
