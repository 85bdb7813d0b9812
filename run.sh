#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
exec ./build/fiverows "$@"
