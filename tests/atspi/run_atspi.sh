#!/usr/bin/env bash
# The Movement Planner as a screen reader meets it: the real program on an X
# display of its own (Xvfb), with a private D-Bus session and the AT-SPI
# accessibility bus, checked through python3-pyatspi (planner_atspi.py).
#
#   tests/atspi/run_atspi.sh build/bin/tarvello
#
# Exits 77 (skipped) where Xvfb, xdotool, dbus-run-session, at-spi2-core or
# python3-pyatspi is missing.
set -uo pipefail
program=$(readlink -f "$1")
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

skip() { echo "SKIPPED: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
# The system's Python, whose modules the Debian packages provide.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3) || skip "python3 is not installed"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
[ -x "$program" ] || { echo "FAIL: no program at $1"; exit 1; }

work=$(mktemp -d /tmp/tarvello-atspi.XXXXXX)
cleanup() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../support/owndisplay.sh
. "$source_dir/tests/support/owndisplay.sh"
copy_program
start_own_display 1600x1200x24

# A session bus of our own, ended with the script; the accessibility bus is
# started on it on demand (at-spi-bus-launcher), and Qt joins it whatever
# the desktop's settings say. The script starts the program itself, after
# its event listeners are registered.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
dbus-run-session -- "$python" "$here/planner_atspi.py" "$work"
