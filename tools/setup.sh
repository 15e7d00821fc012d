#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only the missing ones), then
# configures and builds the given CMake preset. Sourced by run.sh and test.sh.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-qpa-plugins libgl-dev
    fonts-liberation fonts-urw-base35 fonts-dejavu-core
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-tidy clang-format cppcheck valgrind
    glpk-utils desktop-file-utils xvfb
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if ((${#missing[@]})); then
    echo "Устанавливаю пакеты: ${missing[*]}"
    sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

zv_build() {
    local preset=$1
    if [[ ! -f build/$preset/build.ninja ]]; then
        cmake --preset "$preset"
    fi
    cmake --build --preset "$preset"
}
