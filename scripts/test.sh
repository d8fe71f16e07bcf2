#!/usr/bin/env bash
# Installs what is missing, checks the layering and the formatting, builds with
# warnings as errors and runs every test headless; then builds and runs them
# once more under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer; checks the menu entry, the software-centre description, the
# manual pages and the Debian package (built, checked by lintian, installed,
# started, removed); last, fuzzes the file readers and the contact readers for
# a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

bash scripts/check-layers.sh
find src tests bench fuzz outils -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run -Werror
echo "Mise en forme : conforme."

cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCYC_WERROR=ON -DCYC_BENCH=ON
cmake --build build/ci -j2
ctest --test-dir build/ci --output-on-failure

bash scripts/check-desktop.sh build/ci
bash scripts/check-paquet.sh build/ci

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCYC_WERROR=ON -DCYC_SANITIZE=ON -DCYC_BENCH=OFF
cmake --build build/asan -j2
# Leaks are reported, except those inside the system's font, display and
# locale libraries, which are not ours to fix (scripts/lsan.supp).
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/asan --output-on-failure

# The readers of the two hand-editable files get any bytes for a minute.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCYC_FUZZ=ON \
    -DCYC_TESTS=OFF -DCYC_BENCH=OFF
cmake --build build/fuzz -j2 --target fuzz_fichiers fuzz_contacts fuzz_synchro
mkdir -p build/fuzz/corpus build/fuzz/corpus-contacts build/fuzz/corpus-synchro
ASAN_OPTIONS=detect_leaks=1 ./build/fuzz/fuzz/fuzz_fichiers -max_total_time=30 -timeout=60 -print_final_stats=1 \
    build/fuzz/corpus 2>&1 | tail -n 15
# The contact readers (vCard and CSV) share the minute.
ASAN_OPTIONS=detect_leaks=1 ./build/fuzz/fuzz/fuzz_contacts -max_total_time=15 -timeout=60 -print_final_stats=1 \
    build/fuzz/corpus-contacts 2>&1 | tail -n 15
# What the synchronisation reads: its state file, the server's answers, the cards.
ASAN_OPTIONS=detect_leaks=1 ./build/fuzz/fuzz/fuzz_synchro -max_total_time=15 -timeout=60 -print_final_stats=1 \
    build/fuzz/corpus-synchro 2>&1 | tail -n 15
echo "Tous les tests sont passés. / All tests passed."
