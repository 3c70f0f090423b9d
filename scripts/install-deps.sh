#!/usr/bin/env bash
# Installs from Debian's packages whatever is missing to build, test and run
# Velor, plus any extra packages named on the command line. Needs root (or sudo).
set -euo pipefail

packages=(
    cmake g++ make
    qt6-base-dev qt6-svg-dev qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev llvm
    fonts-liberation
    desktop-file-utils appstream lintian dpkg-dev file
    "$@"
)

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
