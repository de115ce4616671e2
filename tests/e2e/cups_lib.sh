# SPDX-License-Identifier: GPL-3.0-or-later
# A private cupsd for the printing tests: its own configuration, socket, spool, logs and a
# backend that appends each job to a file, under $WORK. Stopped by its PID.
#   start_cupsd            starts it; sets CUPSD_PID, SOCK; exports CUPS_SERVER=$SOCK
#   add_queue NAME FILE    a default queue whose jobs are appended to FILE
#   stop_cupsd             stops it (SIGCONT first, in case a test stopped it)
# Needs root, cups, cups-client; callers check with cups_missing first.

CUPSD_PID=""

cups_missing() {
    [ "$(id -u)" = 0 ] || { echo "needs root: cupsd runs a backend of mode 0700 as root"; return 0; }
    local tool
    for tool in cupsd lpadmin lpstat; do
        command -v "$tool" >/dev/null || { echo "$tool not found (apt-get install cups cups-client)"; return 0; }
    done
    [ -d /usr/lib/cups/daemon ] || { echo "no /usr/lib/cups/daemon (cups-daemon not installed)"; return 0; }
    return 1
}

stop_cupsd() {
    if [ -n "$CUPSD_PID" ]; then
        kill -CONT "$CUPSD_PID" 2>/dev/null || true
        kill "$CUPSD_PID" 2>/dev/null || true
        wait "$CUPSD_PID" 2>/dev/null || true
        CUPSD_PID=""
    fi
}

start_cupsd() {
    SOCK=$WORK/cups.sock
    mkdir -p "$WORK"/{etc/ppd,lib/backend,spool/tmp,cache,state,log,out,home}
    local d
    for d in daemon filter notifier monitor cgi-bin driver; do
        [ -e "/usr/lib/cups/$d" ] && ln -sfn "/usr/lib/cups/$d" "$WORK/lib/$d"
    done
    cat >"$WORK/lib/backend/solisappend" <<'EOF_BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'direct solisappend "Unknown" "Append each job to a file"'
    exit 0
fi
out=${DEVICE_URI#solisappend:}
if [ -n "$6" ]; then cat -- "$6" >>"$out" || exit 1; else cat >>"$out" || exit 1; fi
exit 0
EOF_BACKEND
    chmod 0700 "$WORK/lib/backend/solisappend"
    cat >"$WORK/etc/cupsd.conf" <<EOF_CONF
Listen $SOCK
LogLevel info
Browsing Off
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF_CONF
    cat >"$WORK/etc/cups-files.conf" <<EOF_FILES
ServerRoot $WORK/etc
ServerBin $WORK/lib
RequestRoot $WORK/spool
TempDir $WORK/spool/tmp
CacheDir $WORK/cache
StateDir $WORK/state
ErrorLog $WORK/log/error_log
AccessLog $WORK/log/access_log
PageLog $WORK/log/page_log
Printcap $WORK/printcap
SystemGroup root
EOF_FILES
    cupsd -t -c "$WORK/etc/cupsd.conf" -s "$WORK/etc/cups-files.conf" >"$WORK/log/check" 2>&1 ||
        fail "cupsd rejects the configuration: $(cat "$WORK/log/check")"
    cupsd -f -c "$WORK/etc/cupsd.conf" -s "$WORK/etc/cups-files.conf" >"$WORK/log/cupsd.out" 2>&1 &
    CUPSD_PID=$!
    export CUPS_SERVER=$SOCK HOME=$WORK/home
    unset PRINTER LPDEST SOLIS_PRINTER
    for _ in $(seq 100); do
        kill -0 "$CUPSD_PID" 2>/dev/null || fail "cupsd ended at start: $(cat "$WORK/log/cupsd.out")"
        [ "$(lpstat -h "$SOCK" -r 2>/dev/null)" = "scheduler is running" ] && return 0
        sleep 0.1
    done
    fail "cupsd did not answer on $SOCK"
}

add_queue() {
    lpadmin -h "$SOCK" -p "$1" -E -v "solisappend:$2" -D "Solis Tarot test queue" || fail "lpadmin could not add $1"
    lpadmin -h "$SOCK" -d "$1" || fail "lpadmin could not make $1 the default"
}
