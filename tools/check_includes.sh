#!/usr/bin/env bash
# Checks that includes point one way (engine <- platform <- sdk <- game) and that each library stays in its folder.
cd "$(dirname "$0")/.." || exit 1
status=0

# confine PATTERN ALLOWED: only files whose path matches ALLOWED may include a header that matches PATTERN.
confine() {
    if grep -rnE "^#include [<\"]($1)" src | grep -vE "^src/($2)[^:]*:"; then status=1; fi
}

game='foundation/|game/|vehicle/|construction/|screens/|economy/|telemetry/|prediction/|app/'
confine "$game" "$game"
confine 'sdk/' "$game|sdk/"
confine 'platform/' "$game|sdk/|platform/"
confine 'bt[A-Z]|Bullet|LinearMath' 'engine/physics/'
confine 'GLES|EGL' 'engine/render/'
confine 'AL/' 'engine/audio/'
confine 'SDL' 'platform/.*\.cpp|engine/(render|audio)/.*\.cpp'
confine 'sqlite3' 'platform/.*\.cpp'
confine 'zip\.h' 'prediction/.*\.cpp'
confine 'nlohmann/json\.hpp' '.*\.cpp'

((status == 0)) || echo "These includes cross a boundary." >&2
exit $status
