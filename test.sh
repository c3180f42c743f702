#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests: `test.sh [release|sanitize] [ctest options]`.
set -euo pipefail
cd "$(dirname "$0")"
preset=release
if [[ ${1:-} == release || ${1:-} == sanitize ]]; then
    preset=$1
    shift
fi
tools/setup.sh test
cmake --preset "$preset" -DBUILD_TESTING=ON
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)" "$@"
