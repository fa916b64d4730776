#!/bin/bash
# `tarvello --report` without any display: the CSV header and a line for
# each part and state, the plain report, and a refused file's exit code 2
# with its message on standard error.
# Usage: check_report.sh TARVELLO FIXTURES
set -u
tarvello=$1
fixtures=$2
fail() { echo "FAIL: $*"; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tarvello" "$@"; }

csv=$(run --report "$fixtures/hall-table.tarvello" --csv) || fail "--csv exited $?"
[ "$(head -n1 <<<"$csv")" = "Part,State,EMC (%),Width,Width change,Thickness,Thickness change" ] || fail "header: $(head -n1 <<<"$csv")"
[ "$(wc -l <<<"$csv")" -eq 13 ] || fail "expected 13 lines, got $(wc -l <<<"$csv")"

text=$(run --report "$fixtures/hall-table.tarvello") || fail "--report exited $?"
grep -q "^Cut list$" <<<"$text" || fail "no cut list: $text"

err=$(run --report /nonexistent.tarvello 2>&1 >/dev/null)
status=$?
[ $status -eq 2 ] || fail "refused file exited $status"
grep -q "nonexistent.tarvello" <<<"$err" || fail "message: $err"

run --help | grep -q -- "--report" || fail "--help does not name --report"
echo "PASS"
