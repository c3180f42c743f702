#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    tools/setup.sh play
    [[ -f build/release/build.ninja ]] || cmake --preset release -DBUILD_TESTING=OFF
    cmake --build --preset release --target rattletrap
)
exec "$root/build/release/rattletrap" "$@"
