#!/usr/bin/env bash
# Sets up, builds and starts the program from its program folder in the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$(bash tools/build.sh | tail -n 1)
# Until the main window lands, the command-line tool shows the built-in template database.
exec "$BUILD_DIR/bin/lyravox-cli" db dump "$BUILD_DIR/resources/rcdata/VZOROVADB"
