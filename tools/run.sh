#!/usr/bin/env bash
# Sets up, builds and starts the program from its program folder in the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$(bash tools/build.sh | tail -n 1)
exec "$BUILD_DIR/bin/lyravox" "$@"
