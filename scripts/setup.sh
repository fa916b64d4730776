#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages that are missing
# (nothing is reinstalled), then configures and builds incrementally: every
# target, or only those named in TARVELLO_BUILD_TARGETS (blank-separated).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libqt6svg6 libcups2-dev
  qt6-tools-dev qt6-l10n-tools
  fonts-liberation2 fonts-dejavu-core ccache
)
if [ "${TARVELLO_TEST_PACKAGES:-0}" = 1 ]; then
  packages+=(poppler-utils cups printer-driver-cups-pdf locales-all desktop-file-utils appstream lintian xvfb xdotool
    dbus at-spi2-core python3-pyatspi)
fi
# The fuzz targets need clang with libFuzzer and its sanitizer runtimes (the
# gcc sanitizer runtimes come with build-essential).
if [ "${TARVELLO_TEST_PACKAGES:-0}" = 1 ] || [ "${TARVELLO_FUZZ:-0}" = 1 ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

# Callers may ask for more, e.g. the benchmarks' tools.
if [ -n "${TARVELLO_EXTRA_PACKAGES:-}" ]; then
  read -r -a extra <<<"$TARVELLO_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# TARVELLO_SANITIZE=1: the whole project with AddressSanitizer and
# UndefinedBehaviorSanitizer. TARVELLO_FUZZ=1: the fuzz targets, a project of
# their own (fuzz/) built with clang.
build_dir=${TARVELLO_BUILD_DIR:-build}
source_dir=.
configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${TARVELLO_SANITIZE:-0}" = 1 ]; then
  configure+=(-DTARVELLO_SANITIZE=ON)
fi
if [ "${TARVELLO_FUZZ:-0}" = 1 ]; then
  source_dir=fuzz
  configure+=(-DCMAKE_CXX_COMPILER=clang++-14)
fi
cache="$build_dir/CMakeCache.txt"
if [ ! -f "$cache" ] ||
   { [ "${TARVELLO_SANITIZE:-0}" = 1 ] && ! grep -q '^TARVELLO_SANITIZE:BOOL=ON$' "$cache"; }; then
  cmake -S "$source_dir" -B "$build_dir" "${configure[@]}"
fi
targets=()
if [ -n "${TARVELLO_BUILD_TARGETS:-}" ]; then
  read -r -a named <<<"$TARVELLO_BUILD_TARGETS"
  targets=(--target "${named[@]}")
fi
cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
