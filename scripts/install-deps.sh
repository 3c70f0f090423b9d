#!/usr/bin/env bash
# Installs from Debian's packages whatever is missing for a purpose:
#   build    build and run the window (the default)
#   test     build and run every test, sanitizer build and fuzz targets included
#   package  build the Debian package
# plus any extra packages named after it. Needs root (or sudo).
set -euo pipefail

purpose=${1:-build}
[ $# -gt 0 ] && shift

build=(
    cmake g++ make
    qt6-base-dev qt6-svg-dev qt6-translations-l10n
    # Qt Charts for the network window's diagram; Debian's package of it does not
    # bring the OpenGL headers its CMake files ask for.
    qt6-charts-dev libqt6opengl6-dev
    fonts-liberation
    libcli11-dev libcsv-dev libxlsxwriter-dev zlib1g-dev pkgconf
)
package=(dpkg-dev file)
case "$purpose" in
build) packages=("${build[@]}") ;;
package) packages=("${build[@]}" "${package[@]}") ;;
test)
    packages=(
        "${build[@]}" "${package[@]}"
        libgtest-dev libbenchmark-dev
        clang libclang-rt-14-dev llvm
        desktop-file-utils appstream lintian
        python3-openpyxl libreoffice-calc-nogui poppler-utils
    )
    ;;
*)
    echo "usage: $0 [build|test|package] [package...]" >&2
    exit 2
    ;;
esac
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
