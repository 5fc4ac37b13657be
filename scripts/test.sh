#!/usr/bin/env bash
# Builds the program and its tests, warnings as errors, then runs every test
# (offscreen, no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENZA_TESTS=ON -DQUENZA_WERROR=ON
cmake --build build -j"$(nproc)"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 300)

# The same suite again, built with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer: a memory fault or undefined behaviour fails the
# test that meets it.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENZA_TESTS=ON -DQUENZA_SANITIZE=ON
cmake --build build-asan -j"$(nproc)"
(cd build-asan && QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure -j"$(nproc)" --timeout 600)
