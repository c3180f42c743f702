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
ctest --preset "$preset" -j "$(nproc)" "$@" && exit 0

# The leak checker that ends each sanitized test can crash on its own, rarely, after the test has passed. Only a run in
# which every failure is that crash is tried once more.
[[ $preset == sanitize ]] || exit 1
logs=build/sanitize/Testing/Temporary
crashed=$(awk '/^[0-9]+\/[0-9]+ Testing: /{name = $3} /LeakSanitizer has encountered a fatal error/{print name}' \
    "$logs/LastTest.log" | sort -u)
failed=$(cut -d: -f2- "$logs/LastTestsFailed.log" | sort -u)
[[ -n $failed && $failed == "$crashed" ]] || exit 1
echo "The leak checker itself crashed in: $failed. Running those tests once more."
ctest --preset "$preset" --rerun-failed "$@"
