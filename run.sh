#!/usr/bin/env bash
# Sets up what is missing, builds the game alone (the tests are ./test.sh's), and starts it. Extra
# arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh fiverows
exec ./build/fiverows "$@"
