#!/usr/bin/env bash
# Installs what is missing, builds with the tests and benchmarks, warnings as
# errors, and runs every test headless; builds the window in Release as a
# packager would; then builds the same tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang) into build-asan/ and runs them, with each
# fuzz target briefly over its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELOR_BUILD_TESTS=ON \
    -DVELOR_BUILD_BENCHMARKS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build -j "$(nproc)"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure)

# A packager's optimised build: g++ warns differently at -O3.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-release -j "$(nproc)" --target velor

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVELOR_BUILD_TESTS=ON -DVELOR_BUILD_FUZZERS=ON -DVELOR_BUILD_BENCHMARKS=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-asan -j "$(nproc)"
cd build-asan
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --output-on-failure -j "$(nproc)"
