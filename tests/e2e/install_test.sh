#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program. `cmake --install` puts the program, its data files, the example MUSIC
# command, the desktop entry and the icons under the prefix and nothing anywhere else. Started
# from an unrelated directory without SOLIS_DATA_DIR, the installed program finds its data beside
# itself, shows the title screen and ends with status 0 on Q. With the installed data removed it
# ends at once with status 1 and one line about the data files.
set -euo pipefail
BUILD=$(realpath "$1")
. "$(dirname "$0")/lib.sh"
unset SOLIS_DATA_DIR

# cmake --install writes the list of what it installed into the build directory: put back what
# was there before.
MANIFEST=$BUILD/install_manifest.txt
[ -e "$MANIFEST" ] && cp -p "$MANIFEST" "$E2E_TMP/manifest.before"
restore_manifest() {
    if [ -e "$E2E_TMP/manifest.before" ]; then
        cp -p "$E2E_TMP/manifest.before" "$MANIFEST"
    else
        rm -f "$MANIFEST"
    fi
}
trap 'restore_manifest; cleanup' EXIT

# DESTDIR keeps anything installed to a fixed path outside the prefix inside the temporary
# directory too (instead of on this machine), where it is found and reported.
ROOT=$E2E_TMP/root
PREFIX=/solis-tarot
P=$ROOT$PREFIX
DESTDIR=$ROOT cmake --install "$BUILD" --prefix "$PREFIX" >"$E2E_TMP/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -n 5 "$E2E_TMP/install.log")"
outside=$(find "$ROOT" -mindepth 1 \( -path "$P" -prune \) -o -type f -printf '/%P\n' | sort)
[ -z "$outside" ] || fail "$(wc -l <<<"$outside") files installed outside the prefix, such as" \
    "$(head -n 3 <<<"$outside" | xargs)"

# ---------------------------------------------------------------- what is installed
# path under the prefix | what it must be
while IFS='|' read -r path kind; do
    file=$P/$path
    case $kind in
        program) [ -f "$file" ] && [ -x "$file" ] || fail "$path: no executable program" ;;
        0755) [ "$(stat -c %a "$file" 2>/dev/null)" = 755 ] || fail "$path: not installed with mode 0755" ;;
        svg) grep -q "<svg" "$file" 2>/dev/null || fail "$path: not an SVG picture" ;;
        gzip) gzip -t "$file" 2>/dev/null || fail "$path: not a gzip file" ;;
        text) [ -s "$file" ] || fail "$path: missing or empty" ;;
        manpage)
            man -l "$file" 2>/dev/null | grep -q "solis-tarot - tarot card readings" ||
                fail "$path: man cannot show it"
            ;;
        metainfo) grep -q '<component type="desktop-application">' "$file" 2>/dev/null || fail "$path: no metadata" ;;
        desktop)
            [ -f "$file" ] || fail "$path: missing"
            grep -qx "Exec=solis-tarot" "$file" && grep -qx "Icon=solis-tarot" "$file" &&
                grep -qx "Type=Application" "$file" || fail "$path: wrong Exec, Icon or Type line"
            ;;
        *x*)
            size=$(identify -format %wx%h "$file" 2>/dev/null) || fail "$path: not a picture"
            [ "$size" = "$kind" ] || fail "$path: $size pixels, not $kind"
            ;;
    esac
done <<'EOF'
bin/solis-tarot|program
share/solis-tarot/examples/MUSIC|0755
share/applications/solis-tarot.desktop|desktop
share/icons/hicolor/scalable/apps/solis-tarot.svg|svg
share/icons/hicolor/48x48/apps/solis-tarot.png|48x48
share/icons/hicolor/64x64/apps/solis-tarot.png|64x64
share/icons/hicolor/128x128/apps/solis-tarot.png|128x128
share/icons/hicolor/256x256/apps/solis-tarot.png|256x256
share/man/man6/solis-tarot.6.gz|manpage
share/metainfo/org.solistarot.SolisTarot.metainfo.xml|metainfo
share/doc/solis-tarot/copyright|text
share/doc/solis-tarot/changelog.gz|gzip
EOF
# Every data file of the build, unchanged.
count=0
for built in "$BUILD"/data/*; do
    name=${built##*/}
    cmp -s "$built" "$P/share/solis-tarot/$name" || fail "data file $name not installed as built"
    count=$((count + 1))
done
for name in solis.txt starot.txt card.put; do
    [ -f "$P/share/solis-tarot/$name" ] || fail "data file $name not installed"
done
echo "installed: the program, $count data files, MUSIC (0755), the desktop entry, 5 icons, the manual page," \
    "the metadata, copyright and changelog; nothing outside $PREFIX"

# ---------------------------------------------------------------- the installed program runs
mkdir "$E2E_TMP/elsewhere"
cd "$E2E_TMP/elsewhere"
start_x
start_app "$P/bin/solis-tarot"
sleep 1.5
shot "$E2E_TMP/title.png"
orange=$(count_colour "$E2E_TMP/title.png" "#FFAA55" 165 15 460 70)
echo "title screen: $orange orange pixels in the heading"
[ "$orange" -gt 200 ] || fail "no orange title text: the data was not found or not drawn"
key space
sleep 3.5
key q
wait_app
[ "$APP_STATUS" = 0 ] || fail "exit status $APP_STATUS after Q"
echo "installed program, started from $PWD: title screen, status 0 after Q"

# ---------------------------------------------------------------- without its data
rm -rf "$P/share/solis-tarot"
set +e
timeout 20 "$P/bin/solis-tarot" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
status=$?
set -e
[ "$status" != 124 ] || fail "with the data removed the program still started: data found elsewhere on this machine"
[ "$status" = 1 ] || fail "with the data removed: exit status $status"
[ "$(wc -l <"$E2E_TMP/err")" = 1 ] || fail "with the data removed: expected one line, got: $(cat "$E2E_TMP/err")"
grep -q "data files" "$E2E_TMP/err" || fail "unclear message: $(cat "$E2E_TMP/err")"
[ ! -s "$E2E_TMP/out" ] || fail "with the data removed it printed on stdout: $(cat "$E2E_TMP/out")"
echo "data removed: status 1, $(cat "$E2E_TMP/err")"
echo "install test passed"
