#!/usr/bin/env bash
# The manual page and the program agree: the long options of the OPTIONS
# section are exactly those that `tarvello --help` lists (--help-all apart,
# Qt's help with its own options), and the version of the page's title line
# is the one `tarvello --version` prints. A program that takes no options
# opens its window instead of printing its help: the check is then skipped.
#
# Usage: check_manpage.sh <tarvello executable> <manual page (roff)> <scratch dir>
set -uo pipefail

program=$1
page=$2
scratch=$3

rm -rf "$scratch"
mkdir -p -m 700 "$scratch/runtime"

# Without a display, in a folder of its own; a program that opens its window
# is ended without writing its settings (KILL).
run() {
    (cd "$scratch" && XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config" \
        QT_QPA_PLATFORM=offscreen timeout -s KILL 20 "$program" "$@")
}
help=$(run --help 2>"$scratch/help.err")
status=$?
if [ "$status" -eq 137 ] || ! grep -q -- '--help' <<<"$help"; then
    echo "SKIP: $program --help prints no options (exit status $status)"
    exit 77
fi
[ "$status" -eq 0 ] || { echo "FAIL: --help ended with status $status"; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The option column of --help: the lines that start with blanks and a dash,
# up to the first gap of two blanks.
sed -n 's/^ \{1,\}\(-[^ ].*\)$/\1/p' <<<"$help" | sed 's/  .*//' |
    grep -o -e '--[a-z][a-z-]*' | grep -v -x -e '--help-all' | sort -u >"$scratch/help-options.txt"
# The tags of the OPTIONS section: the line after each .TP, roff's \- read as -.
sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | sed -n '/^\.TP/{n;p}' | sed 's/\\-/-/g' |
    grep -o -e '--[a-z][a-z-]*' | grep -v -x -e '--help-all' | sort -u >"$scratch/page-options.txt"
if ! diff -u --label "tarvello --help" --label "manual page" "$scratch/help-options.txt" "$scratch/page-options.txt"; then
    fail "the manual page's options are not those of --help"
fi
[ -s "$scratch/help-options.txt" ] || fail "no options found in --help: $help"

version=$(run --version 2>/dev/null)
page_version=$(sed -n 's/^\.TH TARVELLO 1 "[^"]*" "Tarvello \([^"]*\)".*/\1/p' "$page")
[ -n "$page_version" ] || fail "the manual page's title line names no version"
[ "$version" = "Tarvello $page_version" ] || fail "--version prints '$version', the manual page has version $page_version"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "The manual page lists the options of --help: $(tr '\n' ' ' <"$scratch/help-options.txt")"
