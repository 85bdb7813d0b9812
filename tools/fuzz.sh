#!/bin/sh
# Fuzzes the save-file readers: builds tools/fuzz_snapshot.cpp with clang's libFuzzer, address and
# undefined-behaviour sanitizers in build-fuzz/, then runs it for a bounded time, seeded with the
# damaged-file corpus of the tests. New inputs gather in build-fuzz/corpus; crashes land in
# build-fuzz/ as crash-* files.
#   tools/fuzz.sh [SECONDS]   (default 60)
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz.sh: clang++ is not installed; nothing to do" >&2
    exit 1
fi
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j"$(nproc)" --target engine shell heroes enemies runs loot skills >/dev/null
libs=""
for l in shell heroes enemies runs loot skills; do
    [ -f "$build/lib$l.a" ] && libs="$libs $build/lib$l.a"
done
clang++ -std=c++20 -O1 -g $flags -fsanitize=fuzzer -I. -DFIVEROWS_ASSETS_DIR="\"$PWD/assets\"" \
    tools/fuzz_snapshot.cpp -Wl,--whole-archive $libs -Wl,--no-whole-archive "$build/libengine.a" \
    -o "$build/fuzz_snapshot"
mkdir -p "$build/corpus"
cd "$build"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ./fuzz_snapshot -max_total_time="$seconds" -max_len=65536 \
    -timeout=10 -rss_limit_mb=4096 corpus ../tests/fixtures/saves
