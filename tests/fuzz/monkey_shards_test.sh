#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tests/monkey.sh on a stand-in test_ui: it starts no more shards than the memory available holds
# (a gigabyte each) or the processors, runs every seed once across them, and fails when a shard
# fails.
set -euo pipefail
script=${1:?usage: monkey_shards_test.sh <tests/monkey.sh>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints one "seed" line per seed of its shard, as the monkey test does; STUB_FAIL makes shard 0
# fail.
mkdir "$work/bin"
cat >"$work/bin/test_ui" <<'STUB'
#!/usr/bin/env bash
for ((s = GTEST_SHARD_INDEX; s < SORVELIA_MONKEY_SEEDS; s += GTEST_TOTAL_SHARDS)); do
    echo "seed $s: $SORVELIA_MONKEY_EVENTS events"
done
[ -n "${STUB_FAIL:-}" ] && [ "$GTEST_SHARD_INDEX" -eq 0 ] && { echo "[  FAILED  ] stub"; exit 1; }
exit 0
STUB
chmod +x "$work/bin/test_ui"

processors=$(nproc)
failures=0
# available kB, seeds, most shards, expected shards, expected status
while read -r kb seeds most expected status; do
    printf 'MemTotal:       %s kB\nMemAvailable:   %s kB\n' "$kb" "$kb" >"$work/meminfo"
    [ "$expected" = cpus ] && expected=$((processors < seeds ? processors : seeds))
    got=0
    out=$(MONKEY_MEMINFO="$work/meminfo" MONKEY_SEEDS=$seeds MONKEY_EVENTS=5 MONKEY_SHARDS=$most \
        STUB_FAIL=$([ "$status" -ne 0 ] && echo 1) bash "$script" "$work/bin" 2>&1) || got=$?
    if ! grep -q "in $expected shards" <<<"$out" || [ $((got != 0)) -ne "$status" ] \
        || { [ "$status" -eq 0 ] && ! grep -q "$seeds of $seeds seeds ran" <<<"$out"; }; then
        echo "with $kb kB, $seeds seeds, at most $most shards: expected $expected shards and" \
            "status $status, got status $got:"
        echo "$out"
        failures=$((failures + 1))
    fi
done <<'CASES'
2200000 8 64 2 0
900000 8 64 1 0
100 3 64 1 0
104857600 5 64 cpus 0
104857600 9 3 3 0
3145728 6 64 3 1
CASES
[ "$failures" -eq 0 ]
