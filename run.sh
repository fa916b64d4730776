#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tarvello.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
exec "${TARVELLO_BUILD_DIR:-build}/bin/tarvello" "$@"
