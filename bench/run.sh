#!/usr/bin/env bash
# Builds Tarvello with its benchmarks and runs them all (see README,
# Performance):
#  - start-up to the first painted main window, against a bare Qt Widgets
#    main window and the same window with one line of text, timed from
#    outside with hyperfine; offscreen, and on an X server when xvfb-run is
#    installed;
#  - the peak resident memory up to that paint;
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
# TARVELLO_BENCH_RUNS
# (process starts per program, default 40), TARVELLO_BENCH_REPETITIONS
# (Compute presses per calculation, default 200), TARVELLO_BENCH_COLD=1 to
# also time start-up with the page cache dropped before every start (root
# only; slows the whole machine for a moment).
set -euo pipefail

# One platform's measurements; run.sh calls itself this way, also under
# xvfb-run. Usage: run.sh --measure <platform> <bin folder> <results folder>
measure() {
    local platform=$1 bin=$2 out=$3
    local runs=${TARVELLO_BENCH_RUNS:-40} repetitions=${TARVELLO_BENCH_REPETITIONS:-200}
    export QT_QPA_PLATFORM=$platform
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    cd "$bin"

    hyperfine -N --style basic --warmup 5 --runs "$runs" --export-csv "$out/startup-$platform.csv" \
        -n bare ./bench_bare -n bare_text ./bench_bare_text -n tarvello ./bench_startup >"$out/startup-$platform.log"
    if [ "${TARVELLO_BENCH_COLD:-0}" = 1 ]; then
        hyperfine -N --style basic --runs 10 --prepare 'sh -c "sync; echo 3 > /proc/sys/vm/drop_caches"' \
            --export-csv "$out/startup-cold-$platform.csv" \
            -n bare ./bench_bare -n bare_text ./bench_bare_text -n tarvello ./bench_startup \
            >"$out/startup-cold-$platform.log"
    fi

    # Peak resident memory up to the first paint: the median of 5 starts.
    for program in bench_bare bench_bare_text bench_startup; do
        for _ in 1 2 3 4 5; do
            "./$program" 2>/dev/null | awk '/^peak_rss_kb/ {print $2}'
        done | sort -n | sed -n 3p >"$out/rss-$platform-$program.txt"
    done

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
    TARVELLO_EXTRA_PACKAGES="hyperfine xvfb xauth" bash scripts/setup.sh
fi

build_dir=${TARVELLO_BUILD_DIR:-build}
bin="$root/$build_dir/bin"
out="$root/$build_dir/bench-results"
rm -rf "$out"
mkdir -p "$out"

platforms=(offscreen)
bash "$script" --measure offscreen "$bin" "$out"
if command -v xvfb-run >/dev/null; then
    platforms+=(xcb)
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$script" --measure xcb "$bin" "$out"
fi

# --- Summary -----------------------------------------------------------------

median_ms() { # <csv> <command name>: wall-clock median
    awk -F, -v name="$2" '$1 == name {printf "%.1f", $4 * 1000}' "$1"
}
cpu_ms() { # <csv> <command name>: mean user + system time, less shaken by a busy machine
    awk -F, -v name="$2" '$1 == name {printf "%.1f", ($5 + $6) * 1000}' "$1"
}
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'
}
verdict() { # <ratio> <target>
    awk -v r="$1" -v t="$2" 'BEGIN {print (r <= t ? "meets" : "misses")}'
}

{
    echo "### Start-up to the painted main window (median ms, hyperfine)"
    echo
    echo "Wall-clock medians; in brackets the CPU time (user + system, mean) of the same runs."
    echo
    echo "| platform | bare window | bare window with text | Tarvello | ratio to bare (target 1.25) | ratio to bare with text |"
    echo "|---|---|---|---|---|---|"
    for platform in "${platforms[@]}"; do
        for kind in startup startup-cold; do
            csv="$out/$kind-$platform.csv"
            [ -f "$csv" ] || continue
            label=$platform
            [ "$kind" = startup-cold ] && label="$platform, page cache dropped"
            bare=$(median_ms "$csv" bare)
            text=$(median_ms "$csv" bare_text)
            tarvello=$(median_ms "$csv" tarvello)
            r=$(ratio "$tarvello" "$bare")
            echo "| $label | $bare ($(cpu_ms "$csv" bare)) | $text ($(cpu_ms "$csv" bare_text)) |" \
                "$tarvello ($(cpu_ms "$csv" tarvello)) | $r ($(verdict "$r" 1.25)) | $(ratio "$tarvello" "$text") |"
        done
    done
    echo
    echo "### Peak resident memory up to the painted main window (kB)"
    echo
    echo "| platform | bare window | bare window with text | Tarvello | ratio to bare (target 1.3) | ratio to bare with text |"
    echo "|---|---|---|---|---|---|"
    for platform in "${platforms[@]}"; do
        bare=$(cat "$out/rss-$platform-bench_bare.txt")
        text=$(cat "$out/rss-$platform-bench_bare_text.txt")
        tarvello=$(cat "$out/rss-$platform-bench_startup.txt")
        r=$(ratio "$tarvello" "$bare")
        echo "| $platform | $bare | $text | $tarvello | $r ($(verdict "$r" 1.3)) | $(ratio "$tarvello" "$text") |"
    done
    echo
    echo "### Compute to the painted result window (median ms of ${TARVELLO_BENCH_REPETITIONS:-200} presses)"
    echo
    echo "window: the same result window shown again without computing; empty: an empty modal dialog of its size."
    echo
    echo "| platform | calculation | first press | Compute | window | empty | ratio to empty (target 1.2) | ratio to window |"
    echo "|---|---|---|---|---|---|---|---|"
    for platform in "${platforms[@]}"; do
        # The calculation names hold blanks; the last six columns are numbers.
        awk -v platform="$platform" 'NR > 1 {
            name = $1; for (i = 2; i <= NF - 6; ++i) name = name " " $i
            printf "| %s | %s | %s | %s | %s | %s | %s (%s) | %s |\n", platform, name,
                $(NF-5), $(NF-4), $(NF-3), $(NF-2), $(NF-1), ($(NF-1) <= 1.2 ? "meets" : "misses"), $NF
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
    echo "### The numbers of both shrinkage tables (722 model evaluations)"
    echo
    if [ -x "$bin/bench_movement" ]; then
        "$bin/bench_movement" --benchmark_filter=ShrinkageTables --benchmark_repetitions=5 \
            --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
            awk -F, '$1 == "\"ShrinkageTables_median\"" {
                us = $3; if ($5 == "\"ns\"") us = $3 / 1000; if ($5 == "\"ms\"") us = $3 * 1000
                printf "Median %.1f us (target under 40 us: %s)\n", us, (us < 40 ? "meets" : "misses") }'
    else
        echo "bench_movement was not built (Google Benchmark, Debian package libbenchmark-dev, is missing)"
    fi
} | tee "$out/summary.md"
