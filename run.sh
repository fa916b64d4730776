#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests or the
# benchmarks; ./test.sh builds those), and starts Tarvello. The species files
# are put beside the executable when the build is configured.
set -euo pipefail
cd "$(dirname "$0")"
TARVELLO_BUILD_TARGETS=tarvello bash scripts/setup.sh
exec "${TARVELLO_BUILD_DIR:-build}/bin/tarvello" "$@"
