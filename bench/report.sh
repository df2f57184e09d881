#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark program and the start-up measurement, then prints each figure of the
# program beside its goal.
#   bench/report.sh [bin folder]     (default build/dev/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/dev/bin}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

for b in "$bin"/bench_*; do
    "$b" --benchmark_out="$out/$(basename "$b").csv" --benchmark_out_format=csv
done
bash bench/startup.sh "$bin" | tee "$out/startup.txt"
bash bench/commandline.sh "$bin" | tee "$out/commandline.txt"

# The milliseconds of one benchmark (or of one of its counters, in seconds) from its CSV.
figure() {
    local program=$1 name=$2 column=${3:-real_time}
    awk -F, -v name="\"$name\"" -v column="$column" '
        /^name,/ { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); col[$i] = i }; next }
        $1 == name {
            if (column == "real_time") {
                unit = $col["time_unit"]; v = $col["real_time"]
                f = unit == "ns" ? 1e-6 : unit == "us" ? 1e-3 : unit == "s" ? 1e3 : 1
                printf "%.4g", v * f
            } else {
                printf "%.4g", $col[column] * 1e3
            }
        }' "$out/$program.csv"
}

row() {
    local what=$1 value=$2 goal=$3 limit=$4 unit=$5
    local verdict
    verdict=$(awk -v v="$value" -v l="$limit" 'BEGIN { print (v != "" && v + 0 <= l + 0) ? "ok" : "MISSED" }')
    printf '| %-52s | %12s | %-14s | %-6s |\n' "$what" "$value $unit" "$goal" "$verdict"
}

ratio=$(awk '$1 == "startup_ratio" { print $2 }' "$out/startup.txt")
about=$(awk '$1 == "startup_about_window_ms" { print $2 }' "$out/startup.txt")
empty=$(awk '$1 == "startup_empty_window_ms" { print $2 }' "$out/startup.txt")
text=$(awk '$1 == "startup_text_window_ms" { print $2 }' "$out/startup.txt")
textOverEmpty=$(awk '$1 == "startup_text_over_empty" { print $2 }' "$out/startup.txt")
ratioToText=$(awk '$1 == "startup_ratio_to_text" { print $2 }' "$out/startup.txt")

echo
echo "Figures against their goals ($(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'))"
printf '| %-52s | %12s | %-14s | %-6s |\n' figure measured goal ""
printf '|%s|%s|%s|%s|\n' "------------------------------------------------------" "--------------" "----------------" "--------"
row "start-up to the About window / empty Qt window" "$ratio" "<= 1.1x" 1.1 "x"
printf '| %-52s | %12s | %-14s | %-6s |\n' "  medians: About window / empty window" "$about / $empty ms" "" ""
printf '| %-52s | %12s | %-14s | %-6s |\n' "  the About window's text alone / empty window" "${textOverEmpty}x" "" ""
printf '| %-52s | %12s | %-14s | %-6s |\n' "  About window / its text alone ($text ms)" "${ratioToText}x" "" ""
cli() { awk -v key="$1" '$1 == key { print $2 }' "$out/commandline.txt"; }
row "--version / a bare Qt Core program" "$(cli cli_version_ratio)" "<= 1.3x" 1.3 "x"
row "--report --json, 28 components / bare Qt Core" "$(cli cli_report_json_ratio)" "<= 1.5x" 1.5 "x"
row "1,000 files of 28 components, --report --json" "$(cli class_one_process_ms)" "< 1000 ms" 1000 ms
speedUp=$(cli class_speed_up)
printf '| %-52s | %12s | %-14s | %-6s |\n' "  against one process per file" "${speedUp}x" ">= 20x" \
    "$(awk -v v="$speedUp" 'BEGIN { print (v != "" && v + 0 >= 20) ? "ok" : "MISSED" }')"
row "Main window set-up" "$(figure bench_shell mainWindowSetUp)" "< 10 ms" 10 ms
row "loading the seven tables" "$(figure bench_catalogue loadTheDeliveredTables)" "< 1 ms" 1 ms
row "calculation with 28 components" "$(figure bench_core calculateWithPrincipalStep/28)" "< 1 ms" 1 ms
row "calculation with 100 components" "$(figure bench_core calculateWithPrincipalStep/100)" "< 1 ms" 1 ms
row "one pointer move over the work table" "$(figure bench_measuring pointerMoves per_move)" "< 0.2 ms" 0.2 ms
row "  the same, with the window repainted after it" "$(figure bench_measuring pointerMovesWithRepaint per_move)" "< 0.2 ms" 0.2 ms
row "  the same at zoom 2" "$(figure bench_measuring pointerMovesWithRepaintAtZoom2 per_move)" "< 0.4 ms" 0.4 ms
row "the chart of I(theta)" "$(figure bench_measuring chartDrawing)" "< 20 ms" 20 ms
row "Mohr's circle drawn again at a scroll-bar move" "$(figure bench_measuring mohrRedrawOnAScrollMove)" "< 16 ms" 16 ms
row "strength properties and overlaps of 28 components" "$(figure bench_strength strengthPropertiesOfComponents/28)" "< 0.1 ms" 0.1 ms
row "the kern of 28 rolled profiles" "$(figure bench_kern kernOfRolledSection)" "< 1 ms" 1 ms
rolled=$(awk -v a="$(figure bench_plastic fibresAndOverlapsOfRolledProfiles/28)" \
    -v b="$(figure bench_plastic plasticAxesOfRolledProfiles/28)" 'BEGIN { printf "%.4g", a + b }')
row "fibres, overlaps, plastic axes of 28 rolled profiles" "$rolled" "< 0.1 ms" 0.1 ms
row "largest catalogue view (94 x 19) after another" "$(figure bench_catalogue_view showTheEqualAngleTableAfterTheUnequal)" "< 20 ms" 20 ms
row "one IPN placement with its drawing and repaint" "$(figure bench_shell profilePlacementWithDrawing)" "< 16 ms" 16 ms
row "opening a 28-component section file, drawn" "$(figure bench_document openAFullSectionFile)" "< 16 ms" 16 ms
row "the work table drawn again from the state (28)" "$(figure bench_document redrawTheWorkTableFromTheState)" "< 16 ms" 16 ms
row "a zoom change with 28 components, redrawn" "$(figure bench_document zoomChangeWith28Components)" "< 30 ms" 30 ms
