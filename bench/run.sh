#!/usr/bin/env bash
# Builds Tarvello with its benchmarks and runs them all (see README,
# Performance):
#  - start-up to the first painted main window, against a bare Qt Widgets
#    main window, the same window with one line of text, and the main
#    window's form alone (without the program's work), with the peak
#    resident memory up to that paint: the four programs are started in
#    turn, round after round (bench_rounds), so that a busy machine slows
#    them alike; offscreen, and on an X server when xvfb-run is installed;
#  - the first press of Compute after start, for each calculation (a new
#    process for every press, in rounds as well);
#  - a press of Compute to the painted result window, for each calculation,
#    against an empty modal dialog of the same size (medians, in process);
#  - the memory before and after opening and closing every window of the
#    main window, three rounds;
#  - the numbers of both shrinkage tables (Google Benchmark).
# The results are printed as Markdown tables and kept in
# <build>/bench-results/summary.md.
#
# Environment: TARVELLO_BUILD_DIR (default build), TARVELLO_BENCH_NO_BUILD=1
# to measure the build as it stands (no package check, no build),
# TARVELLO_BENCH_RUNS (rounds of process starts, default 40),
# TARVELLO_BENCH_FIRST_RUNS (starts per calculation for its first press,
# default 10), TARVELLO_BENCH_REPETITIONS (Compute presses per calculation,
# default 200), TARVELLO_BENCH_COLD=1 to also time start-up with the page
# cache dropped before every start (root only; slows the whole machine for a
# moment).
set -euo pipefail

# One platform's measurements; run.sh calls itself this way, also under
# xvfb-run. Usage: run.sh --measure <platform> <bin folder> <results folder>
measure() {
    local platform=$1 bin=$2 out=$3
    local runs=${TARVELLO_BENCH_RUNS:-40} firstRuns=${TARVELLO_BENCH_FIRST_RUNS:-10}
    local repetitions=${TARVELLO_BENCH_REPETITIONS:-200}
    export QT_QPA_PLATFORM=$platform
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    cd "$bin"

    local programs=(bare=./bench_bare bare_text=./bench_bare_text form=./bench_form tarvello=./bench_startup)
    ./bench_rounds --warmup 3 "$runs" "${programs[@]}" >"$out/startup-$platform.csv"
    if [ "${TARVELLO_BENCH_COLD:-0}" = 1 ]; then
        ./bench_rounds --prepare 'sync; echo 3 > /proc/sys/vm/drop_caches' 10 "${programs[@]}" \
            >"$out/startup-cold-$platform.csv"
    fi

    # The first press of each calculation, each in a process of its own.
    for ((round = 1; round <= firstRuns; ++round)); do
        for item in 0 1 2 3; do
            echo "$item $(./bench_compute --first "$item" 2>/dev/null | awk '/^first_ms/ {print $2}')"
        done
    done >"$out/first-press-$platform.txt"

    ./bench_compute "$repetitions" 2>/dev/null >"$out/compute-$platform.txt"
    ./bench_windows 3 2>/dev/null >"$out/windows-$platform.txt"
    rm -rf "$XDG_RUNTIME_DIR"
}

if [ "${1:-}" = --measure ]; then
    measure "$2" "$3" "$4"
    exit 0
fi

script="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "$(dirname "$script")/.."
root=$PWD
# The Debian packages (with the benchmarks' own tools) and an incremental build.
if [ "${TARVELLO_BENCH_NO_BUILD:-0}" != 1 ]; then
    TARVELLO_EXTRA_PACKAGES="xvfb xauth" bash scripts/setup.sh
fi

build_dir=${TARVELLO_BUILD_DIR:-build}
bin="$root/$build_dir/bin"
out="$root/$build_dir/bench-results"
rm -rf "$out"
mkdir -p "$out"

platforms=(offscreen)
bash "$script" --measure offscreen "$bin" "$out"

# A year of one-minute climate readings summarised by `tarvello --summary`
# against the least a reader can do, started in turn (no display needed).
log_file="$out/year-of-minutes.csv"
"$bin/bench_logreader" --generate "$log_file"
(cd "$bin" && ./bench_rounds --warmup 2 "${TARVELLO_BENCH_LOG_RUNS:-10}" \
    minimal="./bench_logreader --minimal $log_file" tarvello="./tarvello --summary $log_file") \
    >"$out/climate-log.csv"
if command -v xvfb-run >/dev/null; then
    platforms+=(xcb)
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$script" --measure xcb "$bin" "$out"
fi

# --- Summary -----------------------------------------------------------------

median() { # [printf format]: the median of the numbers on standard input
    sort -g | awk -v format="${1:-%.1f}" '{ v[NR] = $1 }
        END { if (NR) printf format, NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
column() { # <csv> <program> <column>: that program's figures, one a line
    awk -F, -v name="$2" -v column="$3" '$2 == name {print $column}' "$1"
}
round_ratio() { # <csv> <program> <yardstick> <column>: the median of the ratios round by round
    awk -F, -v a="$2" -v b="$3" -v column="$4" '
        $2 == a {x[$1] = $column} $2 == b {y[$1] = $column}
        END {for (r in x) if (r in y && y[r] > 0) print x[r] / y[r]}' "$1" | median %.2f
}
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'
}
verdict() { # <ratio> <target>
    awk -v r="$1" -v t="$2" 'BEGIN {print (r <= t ? "meets" : "misses")}'
}
figure() { # <csv> <program>: wall-clock median (processor time median)
    echo "$(column "$1" "$2" 3 | median) ($(column "$1" "$2" 4 | median))"
}

{
    rounds=$(awk -F, 'NR > 1 {print $1}' "$out/startup-${platforms[0]}.csv" | sort -n | tail -1)
    echo "### Start-up to the painted main window (median ms of $rounds rounds)"
    echo
    echo "Wall-clock medians; in brackets the processor time (user + system) of the same starts."
    echo "Ratios: of the wall-clock medians, and in brackets the median of the ratios round by round."
    echo
    echo "| platform | bare window | bare window with text | form alone | Tarvello | ratio to bare with text (target 1.15) | ratio to form alone |"
    echo "|---|---|---|---|---|---|---|"
    for platform in "${platforms[@]}"; do
        for kind in startup startup-cold; do
            csv="$out/$kind-$platform.csv"
            [ -f "$csv" ] || continue
            label=$platform
            [ "$kind" = startup-cold ] && label="$platform, page cache dropped"
            text=$(column "$csv" bare_text 3 | median)
            form=$(column "$csv" form 3 | median)
            tarvello=$(column "$csv" tarvello 3 | median)
            r=$(ratio "$tarvello" "$text")
            echo "| $label | $(figure "$csv" bare) | $(figure "$csv" bare_text) | $(figure "$csv" form) |" \
                "$(figure "$csv" tarvello) | $r ($(round_ratio "$csv" tarvello bare_text 3); $(verdict "$r" 1.15)) |" \
                "$(ratio "$tarvello" "$form") ($(round_ratio "$csv" tarvello form 3)) |"
        done
    done
    echo
    echo "### Peak resident memory up to the painted main window (median kB of the same starts)"
    echo
    echo "| platform | bare window | bare window with text | form alone | Tarvello | ratio to bare with text (target 1.15) | ratio to form alone |"
    echo "|---|---|---|---|---|---|---|"
    for platform in "${platforms[@]}"; do
        csv="$out/startup-$platform.csv"
        bare=$(column "$csv" bare 5 | median %.0f)
        text=$(column "$csv" bare_text 5 | median %.0f)
        form=$(column "$csv" form 5 | median %.0f)
        tarvello=$(column "$csv" tarvello 5 | median %.0f)
        r=$(ratio "$tarvello" "$text")
        echo "| $platform | $bare | $text | $form | $tarvello | $r ($(verdict "$r" 1.15)) | $(ratio "$tarvello" "$form") |"
    done
    echo
    echo "### The first press of Compute after start (ms, median of ${TARVELLO_BENCH_FIRST_RUNS:-10} starts each)"
    echo
    echo "From the press to the end of the result window's first paint, in a process that has made no result window yet."
    echo
    echo "| platform | Initial/Final Shrinkage | Shrinkage vs. RH Table | Shrinkage vs. RH Graph | EMC vs. RH |"
    echo "|---|---|---|---|---|"
    for platform in "${platforms[@]}"; do
        row="| $platform |"
        for item in 0 1 2 3; do
            row="$row $(awk -v item="$item" '$1 == item && NF == 2 {print $2}' "$out/first-press-$platform.txt" | median) |"
        done
        echo "$row"
    done
    echo
    echo "### Compute to the painted result window (median ms of ${TARVELLO_BENCH_REPETITIONS:-200} presses)"
    echo
    echo "In one process. first press: after every result window was made once; window: the same result window"
    echo "shown again without computing; empty: an empty modal dialog of its size."
    echo
    echo "| platform | calculation | first press | Compute | window | empty | ratio to empty | ratio to window |"
    echo "|---|---|---|---|---|---|---|---|"
    for platform in "${platforms[@]}"; do
        # The calculation names hold blanks; the last six columns are numbers.
        awk -v platform="$platform" 'NR > 1 {
            name = $1; for (i = 2; i <= NF - 6; ++i) name = name " " $i
            printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", platform, name,
                $(NF-5), $(NF-4), $(NF-3), $(NF-2), $(NF-1), $NF
        }' "$out/compute-$platform.txt"
    done
    echo
    echo "### Memory before and after opening and closing every window (kB)"
    echo
    echo "| platform | when | resident | anonymous | file-backed | heap in use | peak |"
    echo "|---|---|---|---|---|---|---|"
    for platform in "${platforms[@]}"; do
        # The first column holds blanks; the last five are numbers.
        awk -v platform="$platform" 'NR > 1 {
            when = $1; for (i = 2; i <= NF - 5; ++i) when = when " " $i
            printf "| %s | %s | %s | %s | %s | %s | %s |\n", platform, when,
                $(NF-4), $(NF-3), $(NF-2), $(NF-1), $NF
        }' "$out/windows-$platform.txt"
    done
    echo
    echo "### A year of one-minute climate readings (median of ${TARVELLO_BENCH_LOG_RUNS:-10} rounds)"
    echo
    csv="$out/climate-log.csv"
    size_kb=$(( $(stat -c %s "$log_file") / 1024 ))
    minimal=$(column "$csv" minimal 3 | median)
    tarvello=$(column "$csv" tarvello 3 | median)
    r=$(ratio "$tarvello" "$minimal")
    peak=$(column "$csv" tarvello 5 | median %.0f)
    echo "525 600 lines, $size_kb kB. Wall-clock medians (processor time in brackets), ms; peak resident memory, kB."
    echo
    echo "| minimal reader | tarvello --summary | ratio (target 3) | peak memory, minimal | peak memory, tarvello | memory to file size (target 2) |"
    echo "|---|---|---|---|---|---|"
    echo "| $(figure "$csv" minimal) | $(figure "$csv" tarvello) | $r ($(round_ratio "$csv" tarvello minimal 3); $(verdict "$r" 3)) |" \
        "$(column "$csv" minimal 5 | median %.0f) | $peak | $(ratio "$peak" "$size_kb") ($(verdict "$(ratio "$peak" "$size_kb")" 2)) |"
    echo
    echo "### The numbers of both shrinkage tables (722 model evaluations)"
    echo
    if [ -x "$bin/bench_movement" ]; then
        "$bin/bench_movement" --benchmark_filter=shrinkageTables --benchmark_repetitions=5 \
            --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
            awk -F, '$1 == "\"shrinkageTables_median\"" {
                us = $3; if ($5 == "\"ns\"") us = $3 / 1000; if ($5 == "\"ms\"") us = $3 * 1000
                printf "Median %.1f us (target under 40 us: %s)\n", us, (us < 40 ? "meets" : "misses") }'
    else
        echo "bench_movement was not built (Google Benchmark, Debian package libbenchmark-dev, is missing)"
    fi
} | tee "$out/summary.md"
