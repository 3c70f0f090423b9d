#!/usr/bin/env bash
# Configures and builds into build/: the targets named, or everything. Options
# set earlier (tests, benchmarks) stay as the build folder has them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j "$(nproc)" "${targets[@]}"
