# Sourced by the scripts that run the real program on an X display: the
# program in a folder of its own and an Xvfb display to show it on.
# Expects $program, $source_dir and $work; sets $xvfb_pid and DISPLAY.

# The program finds its species files and writes its settings beside itself.
copy_program() {
  cp "$program" "$work/tarvello"
  cp "$source_dir"/data/woods/*.txt "$work/"
}

# A free display of our own, of the size $1 (WIDTHxHEIGHTxDEPTH).
start_own_display() {
  exec 3<> "$work/displayfd"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
  display=$(head -n1 "$work/displayfd")
  [ -n "$display" ] || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=:$display
}
