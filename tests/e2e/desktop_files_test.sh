#!/usr/bin/env bash
# What a Linux desktop reads about the program, checked with the desktop's own validators: the
# menu entry (desktop-file-validate), the AppStream metadata (appstreamcli), the manual page
# (man and groff warnings), and the Debian package built from this build (lintian, with no
# errors or warnings; dpkg --contents lists the manual page and the metadata).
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

(cd "$BUILD" && cpack -G DEB -B "$E2E_TMP/package" >"$E2E_TMP/cpack.log" 2>&1) ||
    fail "cpack: $(tail -n 5 "$E2E_TMP/cpack.log")"
deb=$(ls "$E2E_TMP"/package/*.deb)
dpkg --contents "$deb" >"$E2E_TMP/contents"
for path in ./usr/share/man/man6/solis-tarot.6.gz ./usr/share/metainfo/org.solistarot.SolisTarot.metainfo.xml \
    ./usr/share/applications/solis-tarot.desktop ./usr/share/doc/solis-tarot/copyright; do
    grep -q " $path\$" "$E2E_TMP/contents" || fail "the package does not hold $path"
done
echo "package: holds the manual page, the metadata, the desktop entry and the copyright"
# The printing library is opened at run time, so dpkg-shlibdeps cannot find it: the package must
# still depend on it, beside what the program links.
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libcups2 libsdl2-2.0-0; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
echo "package: depends on $depends"
lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' >"$E2E_TMP/lintian" || true
if grep -E '^[EW]: ' "$E2E_TMP/lintian"; then fail "lintian found errors or warnings (above)"; fi
echo "lintian: no errors or warnings"
echo "desktop files test passed"
