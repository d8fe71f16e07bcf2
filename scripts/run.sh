#!/usr/bin/env bash
# Installs what is missing, builds Cyclorelle and starts it. Without a display
# (a server), it starts on a virtual display and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCYC_TESTS=OFF -DCYC_BENCH=OFF
cmake --build build/release -j2 --target cyclorelle aide
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Aucun écran : Cyclorelle démarre sur un écran virtuel (Xvfb). / No display: starting on a virtual display (Xvfb)."
    exec xvfb-run -a -s "-screen 0 1280x800x24" build/release/src/cyclorelle
fi
exec build/release/src/cyclorelle
