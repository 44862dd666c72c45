#!/usr/bin/env bash
# Installs what is needed, builds the optimised game and launches it.
# Any arguments are passed to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target range-rivals
exec ./build/release/range-rivals "$@"
