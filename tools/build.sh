#!/usr/bin/env bash
# Sets up the machine (Debian packages) and builds the program into build/ (or $BUILD_DIR).
# With CI=true the build uses AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

bash tools/setup.sh >&2

export CCACHE_BASEDIR="$ROOT"
# Debug info would otherwise tie each cached object to its build folder.
export CCACHE_NOHASHDIR=true
export CCACHE_DIR="${CCACHE_DIR:-${HOME:-/root}/.cache/ccache}"
SANITIZE=OFF
BUILD_DIR="${BUILD_DIR:-build}"
if [ "${CI:-}" = "true" ]; then
  SANITIZE=ON
  BUILD_DIR="${BUILD_DIR}-ci"
fi

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLYRAVOX_SANITIZE="$SANITIZE" >&2
cmake --build "$BUILD_DIR" -- -j"$(nproc)" >&2
echo "$BUILD_DIR"
