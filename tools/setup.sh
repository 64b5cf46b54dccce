#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing. Quiet when all are there.
#   tools/setup.sh        what the builds and the tests need (the window's SDL2 and font too)
#   tools/setup.sh fuzz   that, and clang with libFuzzer for ./game fuzz
#   tools/setup.sh bench  that, and Box2D for the physics benchmark of ./game bench
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    nlohmann-json3-dev libcpp-httplib-dev libssl-dev libsqlite3-dev libcli11-dev libsodium-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libtsan2
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
)
if [ "${1:-}" = fuzz ]; then
    packages+=(clang-14 libclang-rt-14-dev)
fi
if [ "${1:-}" = bench ]; then
    packages+=(libbox2d-dev)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then
        SUDO=sudo
    else
        echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
        exit 1
    fi
else
    SUDO=
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: installed ${#missing[@]} packages"
