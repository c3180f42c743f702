#!/usr/bin/env bash
# Installs what is missing: `setup.sh [play|test|check|model]`. Each kind includes `play`; `check` includes `test`.
set -euo pipefail
cd "$(dirname "$0")/.."

play=(g++ cmake ninja-build ccache mold pkg-config ca-certificates libsdl2-dev libsdl2-image-dev libgles-dev libegl1
      libgl1-mesa-dri libbullet-dev libopenal-dev libtinygltf-dev libfreetype-dev fonts-droid-fallback libglm-dev
      libfmt-dev nlohmann-json3-dev libsqlite3-dev libzip-dev)
tests=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool)

case "${1:-play}" in
    play) packages=("${play[@]}") ;;
    test) packages=("${play[@]}" "${tests[@]}") ;;
    check) packages=("${play[@]}" "${tests[@]}" clang-format clang-tidy git) ;;
    model) packages=("${play[@]}" "${tests[@]}" python3-numpy python3-sklearn python3-onnx) ;;
    *) echo "Usage: $0 [play|test|check|model]" >&2; exit 2 ;;
esac

install_packages() {
    local missing=() sudo=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs the equivalents of: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# unpack NAME@VERSION SHA512: leaves the verified npm package in $scratch/package.
unpack() {
    command -v npm >/dev/null || install_packages npm
    echo "Fetching $1"
    rm -rf "${scratch:?}"/*
    (cd "$scratch" && npm pack --loglevel=error "$1" >/dev/null)
    if [[ $(sha512sum "$scratch"/*.tgz | cut -d' ' -f1) != "$(base64 -d <<<"$2" | od -An -v -tx1 | tr -d ' \n')" ]]; then
        echo "The checksum of $1 is wrong." >&2
        exit 1
    fi
    tar -xzf "$scratch"/*.tgz -C "$scratch"
}

# keep FROM TO: a file appears in .deps whole or not at all.
keep() {
    install -D -m 644 "$1" ".deps/$2.part"
    mv ".deps/$2.part" ".deps/$2"
}

install_packages "${packages[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [[ ! -f .deps/fonts/Fredoka-Bold.ttf ]]; then
    unpack @expo-google-fonts/fredoka@0.4.1 \
        px3uHDidG1RI7mMAjfKQktK9yZoVn/Uvqgp1G/Zkd6ZN9flXFxhUoPDRZdcCj2knFvkKmlvOx96SD3j4fxq7ig==
    keep "$scratch/package/LICENSE_FONT" fonts/Fredoka-LICENSE.txt
    keep "$scratch/package/600SemiBold/Fredoka_600SemiBold.ttf" fonts/Fredoka-SemiBold.ttf
    keep "$scratch/package/700Bold/Fredoka_700Bold.ttf" fonts/Fredoka-Bold.ttf
fi

if [[ ! -f .deps/fonts/DroidSansFallbackFull.ttf ]]; then
    fallback=$(find /usr/share/fonts -name DroidSansFallbackFull.ttf -print -quit)
    [[ -n $fallback ]] || { echo "The font DroidSansFallbackFull.ttf is not installed." >&2; exit 1; }
    keep "$fallback" fonts/DroidSansFallbackFull.ttf
fi

apache=/usr/share/common-licenses/Apache-2.0
if [[ ! -f .deps/fonts/DroidSansFallback-LICENSE.txt && -f $apache ]]; then
    keep "$apache" fonts/DroidSansFallback-LICENSE.txt
fi

if [[ ! -f .deps/lib/libonnxruntime.so.1.16.3 ]]; then
    unpack onnxruntime-node@1.16.3 \
        6T2pjwg5ik74VnI1IXFzxvPAm2UCo+vNNsDGbMP+A2q6GZPMYai2pMA17g3YMUvgOZLwsjWBUwNIlP4QaVRFlA==
    [[ $(uname -m) == aarch64 ]] && processor=arm64 || processor=x64
    keep "$scratch/package/bin/napi-v3/linux/$processor/libonnxruntime.so.1.16.3" lib/libonnxruntime.so.1.16.3
fi
