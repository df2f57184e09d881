#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against an empty Qt window, side by side in one run: the time from
# process start to the About window painted (SORVELIA_EXIT_AFTER_START) and to an empty window
# painted, alternating, STARTUP_RUNS times each; prints the medians and their ratio.
#   bench/startup.sh [bin folder]     (default build/dev/bin)
set -euo pipefail
bin=${1:-build/dev/bin}
runs=${STARTUP_RUNS:-15}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

elapsed_us() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One of each first, so that both start from a warm file cache.
elapsed_us "$bin/startup_empty_window" >/dev/null
SORVELIA_EXIT_AFTER_START=1 elapsed_us "$bin/sorvelia" >/dev/null
program=()
empty=()
for ((i = 0; i < runs; i++)); do
    empty+=("$(elapsed_us "$bin/startup_empty_window")")
    program+=("$(SORVELIA_EXIT_AFTER_START=1 elapsed_us "$bin/sorvelia")")
done
p=$(printf '%s\n' "${program[@]}" | median)
e=$(printf '%s\n' "${empty[@]}" | median)
awk -v p="$p" -v e="$e" -v n="$runs" 'BEGIN {
    printf "startup_about_window_ms %.1f\nstartup_empty_window_ms %.1f\nstartup_ratio %.2f\nstartup_runs %d\n",
        p / 1000, e / 1000, p / e, n }'
