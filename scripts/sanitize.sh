#!/usr/bin/env bash
# Builds the tests with the address and undefined-behaviour sanitizers into build-asan/ and runs them,
# one process a test, as many at once as there are cores: the long runs of whole dungeons take minutes
# each under the sanitizers, and one after another they would take most of an hour.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-asan -DFIVEROWS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan -j"$(nproc)" --target engine_tests game_tests sdl_tests fiverows monkey
export SDL_AUDIODRIVER=dummy UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-asan -j"$(nproc)" --output-on-failure --timeout 900
