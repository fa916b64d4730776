#!/usr/bin/env bash
# Starts a private CUPS scheduler (own configuration, spool and socket) with a
# PDF queue as its default printer, prints every printout through it, and
# checks that each job completed with the expected pages and orientation.
# Exits 77 (skipped) where no scheduler can be started.
set -uo pipefail
program=$1

skip() { echo "SKIPPED: $*"; exit 77; }
command -v cupsd >/dev/null || skip "cupsd is not installed"
command -v pdfinfo >/dev/null || skip "pdfinfo is not installed"
[ "$(id -u)" -eq 0 ] || skip "a private CUPS scheduler needs root here"

root=$(mktemp -d /tmp/tarvello-cups.XXXXXX)
chmod 755 "$root"
cleanup() {
  [ -n "${cupsd_pid:-}" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$root"
}
trap cleanup EXIT
mkdir -p "$root"/{etc,spool,tmp,cache,state,log}
chmod 1777 "$root/tmp"
cat > "$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice Yes
CONF
cat > "$root/etc/cupsd.conf" <<CONF
Listen $root/cups.sock
LogLevel info
PreserveJobFiles Yes
PreserveJobHistory Yes
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
export CUPS_SERVER=$root/cups.sock
cupsd -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" &
cupsd_pid=$!
for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
lpstat -r >/dev/null 2>&1 || { cat "$root/log/error_log" 2>/dev/null; skip "the CUPS scheduler did not start"; }

# A queue that takes the PDF as it comes and discards the device output: the
# spooled copy of each job is what is checked.
fail() {
  echo "FAIL: $*"
  echo "--- scheduler log"; tail -n 40 "$root/log/error_log" 2>/dev/null
  exit 1
}
added=no
for _ in $(seq 20); do
  if lpadmin -p TarvelloPDF -E -v file:///dev/null -m raw 2>/dev/null && lpadmin -d TarvelloPDF 2>/dev/null; then
    added=yes; break
  fi
  sleep 0.2
done
[ $added = yes ] || fail "the queue could not be added"
# The queue must be known as the default, enabled and accepting before the
# program asks for its default printer.
for _ in $(seq 50); do
  lpstat -d 2>/dev/null | grep -q TarvelloPDF && lpstat -a TarvelloPDF 2>/dev/null | grep -q accepting && break
  sleep 0.1
done
lpstat -a TarvelloPDF 2>/dev/null | grep -q accepting || fail "the queue does not accept jobs"

printed=$("$program" "$root/spool" 2>&1) || { echo "$printed"; fail "printing failed"; }
echo "$printed"

# Wait until the scheduler has finished every job.
for _ in $(seq 100); do [ -z "$(lpstat -o 2>/dev/null)" ] && break; sleep 0.2; done
[ -z "$(lpstat -o 2>/dev/null)" ] || { lpstat -o; fail "jobs still pending"; }

mapfile -t expected < <(echo "$printed" | awk '$1 == "job" { print $2 " " $3 }')
completed=$(lpstat -W completed -o TarvelloPDF | wc -l)
status=0
if [ "$completed" -ne "${#expected[@]}" ]; then
  echo "FAIL: $completed jobs completed, ${#expected[@]} printed"; status=1
fi

# Each job's spooled document: a PDF of the expected orientation, the text
# printouts and the piece one page each, the graph one page.
i=0
for file in $(ls "$root"/spool/d*-001 | sort); do
  read -r orientation document <<<"${expected[$i]:-none none}"
  info=$(pdfinfo "$file" 2>/dev/null)
  pages=$(echo "$info" | awk '/^Pages:/ { print $2 }')
  size=$(echo "$info" | awk '/^Page size:/ { print $3, $5 }')
  rot=$(echo "$info" | awk '/^Page rot:/ { print $3 }')
  read -r width height <<<"$size"
  actual=portrait
  if awk -v w="$width" -v h="$height" -v r="${rot:-0}" 'BEGIN { exit !((w > h) != (r % 180 != 0)) }'; then
    actual=landscape
  fi
  echo "job $((i + 1)): $document, $pages page(s), $actual (page $width x $height, rotation ${rot:-0})"
  if [ "$pages" != 1 ] || [ "$actual" != "$orientation" ]; then
    echo "FAIL: job $((i + 1)) expected 1 page, $orientation"; status=1
  fi
  i=$((i + 1))
done
[ "$i" -eq "${#expected[@]}" ] || { echo "FAIL: $i spooled documents, ${#expected[@]} printed"; status=1; }
grep -q 'Job completed' "$root/log/error_log" || { echo "FAIL: no job reported complete"; status=1; }
[ $status -eq 0 ] || fail "see above"
echo "all ${#expected[@]} jobs completed"

# The queue now refuses jobs: every printout must report the refusal with
# the print system's reason, and no job may reach the scheduler.
jobs_before=$(lpstat -W all -o TarvelloPDF | wc -l)
cupsreject -r "closed for the test" TarvelloPDF || fail "the queue could not be set to refuse jobs"
for _ in $(seq 50); do lpstat -a TarvelloPDF 2>/dev/null | grep -q 'not accepting' && break; sleep 0.1; done
refused=$("$program" refused "$root/spool" 2>&1) || { echo "$refused"; fail "a refused job went unreported"; }
echo "$refused"
[ "$(echo "$refused" | grep -c '^refused ')" -eq 5 ] || fail "expected five refusals"
jobs_after=$(lpstat -W all -o TarvelloPDF | wc -l)
[ "$jobs_after" -eq "$jobs_before" ] || fail "$((jobs_after - jobs_before)) jobs reached the refusing queue"
echo "all refusals reported"
