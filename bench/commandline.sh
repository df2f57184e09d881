#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line against the barest Qt Core program, side by side in one run: --version and
# --report --json of the 28-component section, in turn with startup_core_app, CLI_RUNS times each
# (medians and their ratios). Then the answer keys of a course: CLASS_FILES generated
# 28-component files answered by one process (--report --json FOLDER, the median of 3 runs)
# against one process per file (one run).
#   bench/commandline.sh [bin folder]     (default build/dev/bin)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-build/dev/bin}
runs=${CLI_RUNS:-31}
files=${CLASS_FILES:-1000}
section=$here/../tests/fixtures/sections/28-componentes.sorvelia
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

elapsed_us() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One of each first, so that all start from a warm file cache.
elapsed_us "$bin/startup_core_app" >/dev/null
elapsed_us "$bin/sorvelia" --version >/dev/null
elapsed_us "$bin/sorvelia" --report --json "$section" >/dev/null
core=()
version=()
report=()
for ((i = 0; i < runs; i++)); do
    core+=("$(elapsed_us "$bin/startup_core_app")")
    version+=("$(elapsed_us "$bin/sorvelia" --version)")
    report+=("$(elapsed_us "$bin/sorvelia" --report --json "$section")")
done
c=$(printf '%s\n' "${core[@]}" | median)
v=$(printf '%s\n' "${version[@]}" | median)
r=$(printf '%s\n' "${report[@]}" | median)

# A course's files: the same 28 components, each file with its first component a little
# elsewhere (between x = 1 and 2, clear of its neighbours).
mkdir "$scratch/curso"
for ((i = 1; i <= files; i++)); do
    sed "0,/\"x\": 2,/s//\"x\": 1.$(printf '%03d' $((i % 1000))),/" "$section" \
        >"$scratch/curso/$(printf 'ejercicio-%04d' "$i").sorvelia"
done
one=()
for ((i = 0; i < 3; i++)); do
    one+=("$(elapsed_us "$bin/sorvelia" --report --json "$scratch/curso")")
done
o=$(printf '%s\n' "${one[@]}" | median)
lines=$("$bin/sorvelia" --report --json "$scratch/curso" 2>/dev/null | wc -l)
[ "$lines" -eq "$files" ] || { echo "commandline.sh: $lines answers for $files files" >&2; exit 1; }
start=$(date +%s%N)
for f in "$scratch"/curso/*.sorvelia; do
    "$bin/sorvelia" --report --json "$f" >/dev/null 2>&1
done
end=$(date +%s%N)
s=$(((end - start) / 1000))

awk -v c="$c" -v v="$v" -v r="$r" -v o="$o" -v s="$s" -v n="$runs" -v f="$files" 'BEGIN {
    printf "cli_core_app_ms %.2f\ncli_version_ms %.2f\ncli_report_json_ms %.2f\n", c / 1000, v / 1000, r / 1000
    printf "cli_version_ratio %.2f\ncli_report_json_ratio %.2f\ncli_runs %d\n", v / c, r / c, n
    printf "class_files %d\nclass_one_process_ms %.1f\nclass_separate_processes_ms %.1f\n", f, o / 1000, s / 1000
    printf "class_speed_up %.1f\n", s / o }'
