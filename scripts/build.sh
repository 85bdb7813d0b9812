#!/usr/bin/env bash
# Configures and builds into build/ (warnings are errors). With a target name it builds that target
# alone (./run.sh builds only the game, `fiverows`); without one it builds everything, tests and
# benchmarks included.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFIVEROWS_WERROR=ON >/dev/null
if [ $# -gt 0 ]; then
    cmake --build build -j"$(nproc)" --target "$@"
else
    cmake --build build -j"$(nproc)"
fi
