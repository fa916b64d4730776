#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
TARVELLO_TEST_PACKAGES=1 bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${TARVELLO_BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"
