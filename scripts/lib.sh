# Shared by the set-up scripts: say what is done, install missing Debian packages.

say() { printf '==> %s\n' "$*"; }

# Installs the Debian packages that are not installed yet (sudo when not root).
need_packages() {
    local missing=()
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        say "all needed packages are installed"
        return 0
    fi
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    say "installing: ${missing[*]}"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# What building the program needs.
BUILD_PACKAGES=(build-essential cmake pkg-config libsdl2-dev libcups2-dev zlib1g-dev libpng-dev
                librsvg2-bin console-setup-linux hershey-fonts-data)
# What the tests need on top.
TEST_PACKAGES=(libgtest-dev googletest libbenchmark-dev xvfb xdotool x11-utils imagemagick faketime
               cups cups-client cups-bsd clang libclang-rt-14-dev procps desktop-file-utils appstream
               man-db groff-base lintian libx11-dev libxfixes-dev libxss-dev openbox)

# What the browser build needs on top (scripts/web), and its test (tests/web/run).
WEB_PACKAGES=(emscripten binaryen nodejs python3)
WEB_TEST_PACKAGES=(chromium fonts-dejavu-core)

jobs_count() { nproc 2>/dev/null || echo 2; }
