#!/usr/bin/env bash
# Runs clang-tidy on the given files, or on all of the game's.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh check
# The precompiled header is g++'s, and would also hide missing includes.
cmake --preset release -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
files=("$@")
((${#files[@]})) || mapfile -t files < <(find src -name '*.cpp')
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p build/tidy --quiet --extra-arg=-Wno-unknown-warning-option
