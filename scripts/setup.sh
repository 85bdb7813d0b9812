#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run, when any is missing.
#   scripts/setup.sh        what building, running and testing need
#   scripts/setup.sh --ci   and what the CI gates add: clang-format, clang with libFuzzer, python3 for
#                           the art generators
set -euo pipefail
pkgs=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
      nlohmann-json3-dev libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-wqy-microhei)
if [ "${1:-}" = "--ci" ]; then
  pkgs+=(clang clang-format libclang-rt-dev python3)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
