#!/usr/bin/env bash
# Builds Esintar and starts it from the folder that holds its sound.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target esintar -j "$(nproc)"
cd build/dev/src/shell
exec ./esintar "$@"
