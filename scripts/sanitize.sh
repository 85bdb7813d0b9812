#!/usr/bin/env bash
# Builds the tests with the address and undefined-behaviour sanitizers into build-asan/ and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-asan -DFIVEROWS_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan -j"$(nproc)" --target engine_tests game_tests sdl_tests
export SDL_AUDIODRIVER=dummy UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for t in engine_tests game_tests sdl_tests; do ./build-asan/tests/$t --gtest_brief=1; done
