#!/usr/bin/env bash
# A short run of the real program on an X display (Xvfb), driven through the
# keyboard like a user: every window is opened and closed again, then the
# program is ended with File > Exit. Meant for the sanitizer build, whose
# program must come up on a real display and end without any report.
#
#   tests/smoke/run_smoke.sh build-asan/bin/tarvello
#
# Exits 77 (skipped) where Xvfb or xdotool is missing.
set -uo pipefail
program=$(readlink -f "$1")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

skip() { echo "SKIPPED: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v xdotool >/dev/null || skip "xdotool is not installed"
[ -x "$program" ] || { echo "FAIL: no program at $1"; exit 1; }

work=$(mktemp -d /tmp/tarvello-smoke.XXXXXX)
cleanup() {
  [ -n "${app_pid:-}" ] && kill -KILL "$app_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../support/owndisplay.sh
. "$source_dir/tests/support/owndisplay.sh"
copy_program
start_own_display 1280x1024x24

# The sanitizer options of the tests, strict string checks included; the
# program itself lets through the reports of the X11 system libraries that
# a real display brings in (app/sanitizerdefaults.cpp).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$source_dir/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
QT_QPA_PLATFORM=xcb "$work/tarvello" >"$work/program.log" 2>&1 &
app_pid=$!

fail() {
  echo "FAIL: $*"
  echo "--- program output"; cat "$work/program.log"
  exit 1
}

# The visible window whose title is $1, waited for up to 30 s. A result
# window's title may carry a note in parentheses after it (a temperature
# outside the fitted range: the fields left empty count as 0).
window() {
  timeout 30 xdotool search --sync --onlyvisible --name "^$1( \\(.*\\))?\$" 2>/dev/null | head -n1
}

# Gives $1 the keyboard and types the keys that follow.
keys() {
  local id=$1; shift
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  xdotool key --delay 80 "$@"
}

# Waits until no visible window has the title $1.
gone() {
  for _ in $(seq 100); do
    [ -z "$(xdotool search --onlyvisible --name "^$1( \\(.*\\))?\$" 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
}

# Opens a window with the keys after $1 (typed into the main window), checks
# that the window titled $1 shows, and closes it with Escape.
open_and_close() {
  local title=$1; shift
  keys "$main" "$@"
  local id
  id=$(window "$title")
  [ -n "$id" ] || fail "\"$title\" did not open (keys: $*)"
  keys "$id" Escape
  gone "$title" || fail "\"$title\" did not close"
  echo "opened and closed: $title"
}

main=$(window Tarvello)
[ -n "$main" ] || fail "the main window did not show"
echo "main window shown"

# The Help menu is reached from the Options menu, past the Tools menu:
# Alt+H also belongs to "Domestic &Hardwoods".
open_and_close About alt+o Right Right a
open_and_close Credits alt+o Right Right c
open_and_close Font alt+f p
open_and_close "Page Setup" alt+f s
open_and_close Font alt+o f
open_and_close "Page Setup" alt+o p
# A species: the imported woods, the first name of the list.
keys "$main" alt+i Tab Down
open_and_close "Estimated Wood Movement" alt+c
# The calculation group: from the list past the temperature unit and the
# input mode; each Down chooses the next calculation.
keys "$main" Tab Tab Tab Down
open_and_close "Estimated Shrinkage Table" alt+c
keys "$main" Down
open_and_close "Estimated Shrinkage" alt+c
keys "$main" Down
open_and_close "Estimated Equilibrium Moisture Content" alt+c

keys "$main" alt+f x
for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after File > Exit"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
grep -q '^Celsius=' "$work/tarvello.ini" 2>/dev/null || fail "no settings file was written at the end"
echo "the program ended cleanly and wrote its settings"
