#!/bin/sh
# Fuzzes the save-file readers: builds the fuzz_snapshot target (clang's libFuzzer with the address
# and undefined-behaviour sanitizers) in build-fuzz/, then runs it for a bounded time, seeded with the
# damaged-file corpus of the tests and the hub save fixture. New inputs gather in build-fuzz/corpus;
# crashes land in build-fuzz/ as crash-* files. At the end it prints its peak memory.
#   tools/fuzz.sh [SECONDS]   (default 60)
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz.sh: clang++ is not installed (scripts/setup.sh --ci installs it)" >&2
    exit 1
fi
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFIVEROWS_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_snapshot >/dev/null
mkdir -p "$build/corpus" "$build/seeds"
# A small hero record file, so that the record readers are reached from the first runs.
printf '{"04":40,"05":1,"06":125.5,"14":3,"144":2}\000' >"$build/seeds/player_record"
cd "$build"
# The address sanitizer keeps up to 256 MiB of freed memory in quarantine by default, which is most
# of what the fuzzer's memory grows to; a smaller quarantine still catches a use after free.
ASAN_OPTIONS=quarantine_size_mb=32 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ./tools/fuzz_snapshot -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    corpus seeds ../tests/fixtures/saves ../tests/fixtures/hub_save
