#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Linux desktop and a distribution read about the program, checked with their own
# validators: the menu entry (desktop-file-validate), the AppStream metadata (appstreamcli, with
# its licences), the manual page (man and groff warnings), the machine-readable copyright file,
# and the Debian package that dpkg-buildpackage makes from the source package in a clean copy of
# the tree (lintian, with no errors or warnings; dpkg --contents lists the manual page and the
# metadata; the program in it is hardened).
set -euo pipefail
SRC=$(realpath "$1") BUILD=$(realpath "$2")
. "$(dirname "$0")/lib.sh"

desktop-file-validate "$SRC/packaging/solis-tarot.desktop" || fail "desktop-file-validate"
echo "desktop entry: valid"

metainfo=$BUILD/org.solistarot.SolisTarot.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q '<launchable type="desktop-id">solis-tarot.desktop</launchable>' "$metainfo" || fail "no launchable"
grep -q '<binary>solis-tarot</binary>' "$metainfo" || fail "no provided binary"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no content rating"
# The licences, as SPDX expressions: the metadata's own, and the software's as a whole.
grep -qx '  <metadata_license>FSFAP</metadata_license>' "$metainfo" || fail "metadata_license is not FSFAP"
grep -qx '  <project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>' "$metainfo" ||
    fail "project_license: $(grep -o '<project_license>.*</project_license>' "$metainfo" || echo none)"
for shot in $(grep -o '[a-z0-9-]*\.png</image>' "$metainfo" | sed 's|</image>||'); do
    [ -f "$SRC/docs/screenshots/$shot" ] || fail "metainfo names $shot, which is not in docs/screenshots"
done
echo "AppStream metadata: valid"

page=$SRC/packaging/solis-tarot.6
warnings=$( { LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >/dev/null; } 2>&1)
[ -z "$warnings" ] || fail "man --warnings: $warnings"
warnings=$(groff -z -wall -man "$page" 2>&1)
[ -z "$warnings" ] || fail "groff -wall: $warnings"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS ENVIRONMENT FILES "EXIT STATUS"; do
    grep -q "^\.SH \"*$section" "$page" || fail "the manual page has no $section section"
done
for variable in $(grep -rhoE '(getenv|env_is)\("[A-Z_]+"' "$SRC/src" | sed -E 's/.*\("([A-Z_]+)"/\1/' | sort -u); do
    case $variable in DISPLAY | WAYLAND_DISPLAY | SDL_VIDEODRIVER) continue ;; esac
    grep -q "^\.B[RI]* *$variable" "$page" || fail "the manual page does not describe $variable, which the program reads"
done
echo "manual page: no warnings; every variable the program reads is described"

# The licence texts where each convention looks for them.
cmp -s "$SRC/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL version 3"
grep -q 'GNU General Public License' "$SRC/COPYING" && grep -q 'CC BY-SA 4.0' "$SRC/COPYING" ||
    fail "COPYING does not say which licence covers which files"
copyright=$SRC/debian/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "debian/copyright is not in the machine-readable format"
# Every licence a Files paragraph names has its text in a stand-alone paragraph.
for license in $(sed -n '/^Files:/,/^$/s/^License: *//p' "$copyright" | sort -u); do
    grep -qx "License: $license" "$copyright" || fail "debian/copyright: no text for $license"
    [ "$(sed -n "/^License: $license\$/,/^\$/p" "$copyright" | wc -l)" -gt 3 ] ||
        fail "debian/copyright: the text of $license is missing"
done
echo "licences: LICENSE is the GPL-3, COPYING says which licence covers what, debian/copyright is DEP-5"

# The Debian package, from the source package, in a clean copy of the tree (as a distributor
# builds it), then lintian on what was built, copyright checks included.
. "$SRC/scripts/lib.sh"
version=$(dpkg-parsechangelog -l "$SRC/debian/changelog" -S Version)
(cd "$SRC" && copy_source "$E2E_TMP/package/solis-tarot-$version")
start=$(date +%s)
(cd "$E2E_TMP/package/solis-tarot-$version" &&
    DEB_BUILD_OPTIONS="parallel=$(jobs_count)" dpkg-buildpackage -us -uc -b >"$E2E_TMP/build.log" 2>&1) ||
    fail "dpkg-buildpackage: $(tail -n 15 "$E2E_TMP/build.log")"
echo "dpkg-buildpackage -us -uc -b: built in $(($(date +%s) - start)) s"
deb=$(ls "$E2E_TMP"/package/solis-tarot_"$version"_*.deb)
dpkg --contents "$deb" >"$E2E_TMP/contents"
for path in ./usr/share/man/man6/solis-tarot.6.gz ./usr/share/metainfo/org.solistarot.SolisTarot.metainfo.xml \
    ./usr/share/applications/solis-tarot.desktop ./usr/share/doc/solis-tarot/copyright ./usr/bin/solis-tarot; do
    grep -q " $path\$" "$E2E_TMP/contents" || fail "the package does not hold $path"
done
dpkg-deb -x "$deb" "$E2E_TMP/unpacked"
cmp -s "$E2E_TMP/unpacked/usr/share/doc/solis-tarot/copyright" "$copyright" || fail "the package's copyright is not debian/copyright"
# The program's hardening, read from the binary: bound at start (BIND_NOW), read-only
# relocations, position-independent, stack protection and the C library's checked functions.
# hardened NAME PROGRAM: fails naming what is missing; HARDENED_CHECKED says how many checked
# functions it calls.
hardened() {
    local name=$1 program=$2
    readelf -d "$program" >"$E2E_TMP/dynamic"
    readelf -lW "$program" >"$E2E_TMP/segments"
    readelf -hW "$program" >"$E2E_TMP/header"
    readelf --dyn-syms -W "$program" >"$E2E_TMP/symbols"
    grep -Eq '\(FLAGS(_1)?\).*\<(BIND_NOW|NOW)\>' "$E2E_TMP/dynamic" || fail "$name: not linked with -z now"
    grep -q GNU_RELRO "$E2E_TMP/segments" || fail "$name: no read-only relocations"
    grep -q 'Type: *DYN' "$E2E_TMP/header" || fail "$name: not position-independent"
    grep -q '__stack_chk_fail@' "$E2E_TMP/symbols" || fail "$name: no stack protection"
    HARDENED_CHECKED=$(grep -v '__stack_chk_fail@' "$E2E_TMP/symbols" | grep -c '__[a-z0-9_]*_chk@' || true)
    [ "$HARDENED_CHECKED" -gt 0 ] || fail "$name: calls none of the C library's checked functions"
}
hardened "the packaged program" "$E2E_TMP/unpacked/usr/bin/solis-tarot"
echo "package: the program is hardened (BIND_NOW, RELRO, PIE, stack protection, $HARDENED_CHECKED checked C library functions)"
# The CMake build takes the same flags itself, unless it was configured without them.
if grep -qx 'SOLIS_HARDEN:BOOL=ON' "$BUILD/CMakeCache.txt" && ! grep -qx 'SOLIS_SANITIZE:BOOL=ON' "$BUILD/CMakeCache.txt"; then
    hardened "the program of $BUILD" "$BUILD/solis-tarot"
    echo "CMake build: the program is hardened too ($HARDENED_CHECKED checked C library functions)"
else
    echo "CMake build: configured without hardening (SOLIS_HARDEN=OFF or SOLIS_SANITIZE=ON), not checked"
fi
echo "package: holds the manual page, the metadata, the desktop entry and the copyright"
# The printing library is opened at run time, so dpkg-shlibdeps cannot find it: the package must
# still depend on it, beside what the program links.
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libcups2 libsdl2-2.0-0; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
echo "package: depends on $depends"
lintian --display-info --tag-display-limit 0 "$E2E_TMP"/package/solis-tarot_"$version"_*.changes 2>&1 |
    grep -v 'running with root privileges' >"$E2E_TMP/lintian" || true
if grep -E '^[EW]: ' "$E2E_TMP/lintian"; then fail "lintian found errors or warnings (above)"; fi
echo "lintian: no errors or warnings; notes: $(grep -c '^I: ' "$E2E_TMP/lintian")"
grep '^I: ' "$E2E_TMP/lintian" | sed 's/^/  /' || true

# The source package itself (what a distributor uploads), from another clean copy: lintian's
# source checks read debian/copyright against the files it covers.
(cd "$SRC" && copy_source "$E2E_TMP/source/solis-tarot-$version")
(cd "$E2E_TMP/source" && dpkg-source -b "solis-tarot-$version" >"$E2E_TMP/source.log" 2>&1) ||
    fail "dpkg-source -b: $(tail -n 5 "$E2E_TMP/source.log")"
lintian --display-info --tag-display-limit 0 "$E2E_TMP"/source/solis-tarot_"$version".dsc 2>&1 |
    grep -v 'running with root privileges' >"$E2E_TMP/lintian-source" || true
if grep -E '^[EW]: ' "$E2E_TMP/lintian-source"; then fail "lintian found errors or warnings in the source package (above)"; fi
echo "source package: $(cd "$E2E_TMP/source" && ls solis-tarot_"$version".*), lintian: no errors or warnings," \
    "notes: $(grep -c '^I: ' "$E2E_TMP/lintian-source")"
echo "desktop files test passed"
