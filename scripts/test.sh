#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test
# headless; then builds and runs them once more under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCYC_WERROR=ON -DCYC_BENCH=ON
cmake --build build/ci -j2
ctest --test-dir build/ci --output-on-failure

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCYC_WERROR=ON -DCYC_SANITIZE=ON -DCYC_BENCH=OFF
cmake --build build/asan -j2
# Leak reports of the system's font and display libraries are not ours to fix.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/asan --output-on-failure
echo "Tous les tests sont passés. / All tests passed."
