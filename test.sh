#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: first the
# normal build, then the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails its test) and a short smoke run
# of that build's program under Xvfb, then a short run of each fuzz target.
# TARVELLO_SANITIZER_TESTS=0 runs the normal build only.
set -euo pipefail
cd "$(dirname "$0")"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Every target of every build, whatever the environment names.
unset TARVELLO_BUILD_TARGETS
TARVELLO_TEST_PACKAGES=1 bash scripts/setup.sh
ctest --test-dir "${TARVELLO_BUILD_DIR:-build}" --output-on-failure -j"$jobs"

if [ "${TARVELLO_SANITIZER_TESTS:-1}" = 1 ]; then
  # The sanitizer options (stop at the first report, leak checking, the
  # suppressions of tests/lsan.supp) are set by the build's own CTest files.
  sanitize_dir=${TARVELLO_SANITIZE_BUILD_DIR:-build-asan}
  TARVELLO_BUILD_DIR=$sanitize_dir TARVELLO_SANITIZE=1 bash scripts/setup.sh
  ctest --test-dir "$sanitize_dir" --output-on-failure -j"$jobs"

  # The sanitizer-built program on a real X display (Xvfb), driven through
  # the keyboard: every window opened and closed, then File > Exit; any
  # sanitizer report fails the run. Skipped (77) without Xvfb or xdotool.
  smoke_status=0
  bash tests/smoke/run_smoke.sh "$sanitize_dir/bin/tarvello" || smoke_status=$?
  if [ "$smoke_status" -ne 0 ] && [ "$smoke_status" -ne 77 ]; then
    exit "$smoke_status"
  fi

  # Each fuzz target for TARVELLO_FUZZ_SECONDS (30 s) from its seed inputs;
  # a crash, a sanitizer report or a failed check fails the run.
  fuzz_dir=${TARVELLO_FUZZ_BUILD_DIR:-build-fuzz}
  TARVELLO_BUILD_DIR=$fuzz_dir TARVELLO_FUZZ=1 bash scripts/setup.sh
  ctest --test-dir "$fuzz_dir" --output-on-failure -j"$jobs"
fi
