#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package in build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
scripts/build.sh
cpack -G DEB --config build/CPackConfig.cmake -B build/package
