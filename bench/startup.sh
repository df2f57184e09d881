#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against two bare Qt windows, side by side in one run: the time from
# process start to the About window painted (SORVELIA_EXIT_AFTER_START), to an empty window
# painted, and to a window painted that shows only the About window's text, in turn,
# STARTUP_RUNS times each; prints the medians and their ratios.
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

# One of each first, so that all start from a warm file cache.
elapsed_us "$bin/startup_empty_window" >/dev/null
elapsed_us "$bin/startup_about_text_window" >/dev/null
SORVELIA_EXIT_AFTER_START=1 elapsed_us "$bin/sorvelia" >/dev/null
program=()
empty=()
text=()
for ((i = 0; i < runs; i++)); do
    empty+=("$(elapsed_us "$bin/startup_empty_window")")
    text+=("$(elapsed_us "$bin/startup_about_text_window")")
    program+=("$(SORVELIA_EXIT_AFTER_START=1 elapsed_us "$bin/sorvelia")")
done
p=$(printf '%s\n' "${program[@]}" | median)
e=$(printf '%s\n' "${empty[@]}" | median)
t=$(printf '%s\n' "${text[@]}" | median)
awk -v p="$p" -v e="$e" -v t="$t" -v n="$runs" 'BEGIN {
    printf "startup_about_window_ms %.1f\nstartup_empty_window_ms %.1f\nstartup_text_window_ms %.1f\n",
        p / 1000, e / 1000, t / 1000
    printf "startup_ratio %.2f\nstartup_text_over_empty %.2f\nstartup_ratio_to_text %.2f\nstartup_runs %d\n",
        p / e, t / e, p / t, n }'
