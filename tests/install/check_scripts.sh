#!/usr/bin/env bash
# What ./run.sh and ./test.sh ask the build for, checked with stand-ins for
# cmake, ctest and dpkg-query: run.sh builds the program target only and then
# starts it; test.sh builds every target, even when the environment names
# some. Nothing is installed or compiled.
#
# Usage: check_scripts.sh <source dir>
set -uo pipefail

source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A copy of the scripts, so that the build folders land in the scratch area.
mkdir -p "$scratch/tree/scripts" "$scratch/fake"
cp "$source_dir/run.sh" "$source_dir/test.sh" "$scratch/tree/"
cp "$source_dir/scripts/setup.sh" "$scratch/tree/scripts/"

log=$scratch/calls.log
cat >"$scratch/fake/cmake" <<FAKE
#!/usr/bin/env bash
echo "cmake \$*" >>"$log"
if [ "\$1" = --build ]; then
  mkdir -p "\$2/bin"
  printf '#!/bin/sh\necho "tarvello started \$*" >>"$log"\n' >"\$2/bin/tarvello"
  chmod +x "\$2/bin/tarvello"
else
  while [ \$# -gt 0 ]; do
    if [ "\$1" = -B ]; then mkdir -p "\$2"; touch "\$2/CMakeCache.txt"; fi
    shift
  done
fi
FAKE
printf '#!/bin/sh\necho "ctest $*" >>"%s"\n' "$log" >"$scratch/fake/ctest"
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$scratch/fake/dpkg-query"
chmod +x "$scratch/fake/"*
export PATH="$scratch/fake:$PATH"
unset TARVELLO_BUILD_DIR TARVELLO_SANITIZE TARVELLO_FUZZ TARVELLO_EXTRA_PACKAGES

# run.sh: the program target only, then the program itself.
: >"$log"
(cd "$scratch" && bash tree/run.sh --example) || fail "run.sh failed"
builds=$(grep -c '^cmake --build' "$log")
[ "$builds" = 1 ] || fail "run.sh built $builds times"
grep -q '^cmake --build build -j[0-9]* --target tarvello$' "$log" ||
    fail "run.sh did not build the program target alone: $(grep '^cmake --build' "$log")"
grep -q '^tarvello started --example$' "$log" || fail "run.sh did not start the program with its arguments"

# test.sh: everything, whatever TARVELLO_BUILD_TARGETS says.
: >"$log"
(cd "$scratch" && TARVELLO_BUILD_TARGETS=tarvello TARVELLO_SANITIZER_TESTS=0 bash tree/test.sh) ||
    fail "test.sh failed"
grep -q '^cmake --build build -j[0-9]*$' "$log" ||
    fail "test.sh did not build every target: $(grep '^cmake --build' "$log")"
grep -q '^ctest ' "$log" || fail "test.sh ran no tests"

# TARVELLO_BUILD_DIR moves the build.
: >"$log"
(cd "$scratch" && TARVELLO_BUILD_DIR=elsewhere bash tree/run.sh) || fail "run.sh with TARVELLO_BUILD_DIR failed"
grep -q '^cmake --build elsewhere -j[0-9]* --target tarvello$' "$log" || fail "TARVELLO_BUILD_DIR was not used"

[ "$failures" = 0 ] && echo "run.sh and test.sh build what they should"
exit $((failures > 0))
