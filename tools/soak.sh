#!/usr/bin/env bash
# Runs the long versions of the soak tests: a quarter of an hour of processor time in the release build.
#   tools/soak.sh [release|sanitize] [WORD]    WORD picks the tests whose names contain it
# A failure names its seed. To run it again: RATTLETRAP_SOAK=17 build/release/tests --gtest_filter='*Monkey*'
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
only=${2:-}
jobs=${JOBS:-4}
share=1
[[ $preset == sanitize ]] && share=10

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target tests

# soak WORD SEEDS [PROCESSES]: deals the seeds of one test out to several processes.
soak() {
    local word=$1 seeds=$(($2 / share)) processes=${3:-$jobs}
    [[ $word == *"$only"* ]] || return 0
    echo "== $word: $seeds seeds"
    local each=$(((seeds + processes - 1) / processes))
    for ((first = 0; first < seeds; first += each)); do
        echo "RATTLETRAP_SOAK=$first-$((first + each < seeds ? first + each - 1 : seeds - 1))"
    done | xargs -P "$processes" -I RANGE env RANGE timeout 4h "build/$preset/tests" --gtest_brief=1 \
        --gtest_filter="Soak.*$word*:ModelBundle.*$word*" || failed+=" $word"
}

failed=
soak Monkey 200
soak Kill 200
soak FullDisk 200
soak KeySetToGarbage 51
soak MangledLists 400
soak MangledServices 1000
soak MangledJson 200000
soak MangledBundle 20000
soak Reloads 500 1

[[ -z $failed ]] || { echo "Failed:$failed"; exit 1; }
