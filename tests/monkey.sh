#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long monkey: MONKEY_SEEDS seeds of MONKEY_EVENTS random events each on the real Main window,
# spread over the cores as GoogleTest shards of the given build's test_ui (the sanitizer build in
# CI, which also watches every teardown). A failure prints its seed and event; the same run is
# replayed with SORVELIA_MONKEY_SEED=<seed> SORVELIA_MONKEY_EVENTS=<event>.
# A shard of the sanitizer build takes about 850 MB: there are no more shards than processors,
# nor than gigabytes available (MemAvailable, MONKEY_SHARD_MB a shard), so that a machine with
# many processors and little memory, or two runs side by side, does not stall in swap.
# MONKEY_SHARDS sets the most shards; MONKEY_MEMINFO reads another meminfo (for the test).
set -euo pipefail
bin=${1:?usage: monkey.sh <folder of test_ui>}
seeds=${MONKEY_SEEDS:-100}
events=${MONKEY_EVENTS:-20000}
shard_mb=${MONKEY_SHARD_MB:-1024}
shards=${MONKEY_SHARDS:-$(nproc)}
available_kb=$(awk '/^MemAvailable:/ { print $2 }' "${MONKEY_MEMINFO:-/proc/meminfo}" 2>/dev/null \
    || true)
if [ -n "$available_kb" ]; then
    by_memory=$((available_kb / 1024 / shard_mb))
    [ "$by_memory" -lt 1 ] && by_memory=1
    [ "$shards" -gt "$by_memory" ] && shards=$by_memory
fi
[ "$shards" -gt "$seeds" ] && shards=$seeds
[ "$shards" -lt 1 ] && shards=1
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

echo "== monkey: $seeds seeds x $events events in $shards shards" \
    "(${available_kb:-?} kB available, $(nproc) processors)"
pids=()
for ((i = 0; i < shards; i++)); do
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
        SORVELIA_MONKEY_SEEDS=$seeds SORVELIA_MONKEY_EVENTS=$events QT_QPA_PLATFORM=offscreen \
        ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
        UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
        timeout 3000 "$bin/test_ui" --gtest_filter='Seeds/MonkeyTest.*' >"$logs/$i.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
        failed=1
        echo "-- shard $i failed:"
        grep -E -A3 'Failure|ERROR: AddressSanitizer|runtime error|FAILED' "$logs/$i.log" | head -40 \
            || tail -40 "$logs/$i.log"
    fi
done
ran=$(cat "$logs"/*.log | grep -c '^seed ' || true)
echo "== monkey: $ran of $seeds seeds ran to the end"
[ "$failed" -eq 0 ] && [ "$ran" -eq "$seeds" ]
