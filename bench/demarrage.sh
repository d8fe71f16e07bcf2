#!/usr/bin/env bash
# Start-up benchmark, one command: builds Cyclorelle and a bare Qt program in
# Release, then starts them in turn on a virtual display (Xvfb, no window
# manager) and prints the medians and ratios. Optional argument: the number
# of rounds (at least 7; 9 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCYC_TESTS=OFF -DCYC_BENCH=ON >/dev/null
cmake --build build/bench -j2 --target cyclorelle aide nu mesure_demarrage
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    build/bench/bench/demarrage/mesure_demarrage build/bench/bench/demarrage/nu build/bench/src/cyclorelle "${1:-9}"
