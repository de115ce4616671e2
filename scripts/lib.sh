# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the set-up scripts: say what is done, install missing Debian packages.

say() { printf '==> %s\n' "$*"; }

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

APT_UPDATED=""
as_root() { if [ "$(id -u)" -eq 0 ]; then env DEBIAN_FRONTEND=noninteractive "$@"; else sudo env DEBIAN_FRONTEND=noninteractive "$@"; fi; }
apt_update() {
    [ -n "$APT_UPDATED" ] && return 0
    as_root apt-get update -qq
    APT_UPDATED=yes
}
apt_install() {
    say "installing: $*"
    apt_update
    as_root apt-get install -y --no-install-recommends "$@"
}

# The major version of the clang that `clang` runs, or, before it is installed, of the one the
# release's clang package brings (Debian 12 and Ubuntu 22.04: 14; Debian 13: 19).
clang_major() {
    local major=""
    if command -v clang >/dev/null 2>&1; then
        major=$(clang --version 2>/dev/null | sed -nE '1s/.*clang version ([0-9]+).*/\1/p')
    fi
    [ -n "$major" ] || major=$(apt-cache depends clang 2>/dev/null | sed -nE 's/^ *Depends: clang-([0-9]+)$/\1/p' | head -n 1)
    echo "$major"
}

# The package with clang's sanitizer and libFuzzer runtimes for that clang: libclang-rt-N-dev
# (LLVM 14 on), or libclang-common-N-dev, which held them before. Fails when neither is known.
clang_runtime_package() {
    local major pkg
    major=$(clang_major)
    [ -n "$major" ] || return 1
    for pkg in "libclang-rt-$major-dev" "libclang-common-$major-dev"; do
        if installed "$pkg" || apt-cache show "$pkg" >/dev/null 2>&1; then
            echo "$pkg"
            return 0
        fi
    done
    return 1
}

# Installs the Debian packages that are not installed yet (sudo when not root). The name
# CLANG_RUNTIME stands for the runtime package of the installed clang, found once clang is there.
need_packages() {
    local missing=() runtime="" pkg rt
    for pkg in "$@"; do
        if [ "$pkg" = CLANG_RUNTIME ]; then runtime=yes; continue; fi
        installed "$pkg" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] || apt_install "${missing[@]}"
    if [ -n "$runtime" ]; then
        if ! rt=$(clang_runtime_package); then
            apt_update
            rt=$(clang_runtime_package) || { echo "no clang runtime package found for clang $(clang_major)" >&2; return 1; }
        fi
        installed "$rt" || { apt_install "$rt"; missing+=("$rt"); }
    fi
    [ ${#missing[@]} -ne 0 ] || say "all needed packages are installed"
}

# A clean copy of the source tree in $1 (made empty first): the files git tracks and the new ones
# it does not ignore, or, outside a git checkout, everything but the build folders.
copy_source() {
    local dest=$1
    rm -rf "$dest"
    mkdir -p "$dest"
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
            tar --null -T - -cf - | tar -C "$dest" -xf -
    else
        tar --exclude='./build' --exclude='./build-*' --exclude='./tests/web/node_modules' -cf - . |
            tar -C "$dest" -xf -
    fi
}

# What building the program needs.
BUILD_PACKAGES=(build-essential cmake pkg-config libsdl2-dev libcups2-dev zlib1g-dev libpng-dev
                librsvg2-bin console-setup-linux hershey-fonts-data)
# What making the Debian package needs on top (scripts/package; the tests make one too).
DEB_PACKAGES=(debhelper dpkg-dev lintian)
# What the tests need on top.
TEST_PACKAGES=(libgtest-dev googletest libbenchmark-dev xvfb xdotool x11-utils imagemagick faketime
               cups cups-client cups-bsd clang CLANG_RUNTIME procps desktop-file-utils appstream
               man-db groff-base libx11-dev libxfixes-dev libxss-dev openbox clang-format clang-tidy
               "${DEB_PACKAGES[@]}")

# What the browser build needs on top (scripts/web), and its test (tests/web/run).
WEB_PACKAGES=(emscripten binaryen nodejs python3 brotli)
WEB_TEST_PACKAGES=(chromium fonts-dejavu-core)

jobs_count() { nproc 2>/dev/null || echo 2; }
