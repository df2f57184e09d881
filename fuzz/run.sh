#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang-14 and libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for FUZZ_SECONDS (60 in CI, 10 by default here).
# A crash, a sanitizer report or an input that runs longer than FUZZ_TIMEOUT seconds fails the
# run; the input that did it is copied to tests/fixtures/fuzz/<target>/, where the ordinary
# tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "${CI:-}" ]; then default_seconds=60; else default_seconds=10; fi
seconds=${FUZZ_SECONDS:-$default_seconds}
timeout=${FUZZ_TIMEOUT:-10}
build=${FUZZ_BUILD_DIR:-build/fuzz}
targets=(read_number parse_table load_tables section_file)
[ $# -gt 0 ] && targets=("$@")

if [ ! -f "$build/build.ninja" ]; then
    cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
fi
cmake --build "$build"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The folder-loading target writes seven files per input: in memory where the system has it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

failed=()
for target in "${targets[@]}"; do
    work="$build/work/$target"
    rm -rf "$work/artifacts"
    mkdir -p "$work/corpus" "$work/artifacts"
    echo "== fuzz_$target for ${seconds}s"
    status=0
    # The sections of the tests seed the section file's corpus as they are.
    seeds=("fuzz/corpus/$target")
    [ "$target" = section_file ] && seeds+=(tests/fixtures/sections)
    dict=()
    [ -f "fuzz/dict/$target.dict" ] && dict=(-dict="fuzz/dict/$target.dict")
    # The generated corpus grows in the build folder; the seeds in the repository stay as they are.
    "$build/fuzz_$target" -max_total_time="$seconds" -timeout="$timeout" -max_len=32768 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "${dict[@]}" \
        "$work/corpus" "${seeds[@]}" >"$work/log" 2>&1 || status=$?
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log" || true
    if [ "$status" -ne 0 ]; then
        failed+=("$target")
        sed -n '/ERROR\|fuzz check failed\|runtime error\|SUMMARY/,+25p' "$work/log" | head -60
        mkdir -p "tests/fixtures/fuzz/$target"
        for found in "$work"/artifacts/*; do
            [ -f "$found" ] || continue
            cp "$found" "tests/fixtures/fuzz/$target/"
            echo "found input kept as tests/fixtures/fuzz/$target/$(basename "$found")"
        done
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found faults in: ${failed[*]}" >&2
    exit 1
fi
echo "fuzzing: no findings"
