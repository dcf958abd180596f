#!/usr/bin/env bash
# Sets up, builds and runs every test. Used by the README and by CI (CI=true adds sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$(bash tools/build.sh | tail -n 1)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# One retry: LeakSanitizer's tracer has been seen to crash at process exit (after every test of
# the program had passed), which is the tool failing, not a test.
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" --repeat until-pass:2
