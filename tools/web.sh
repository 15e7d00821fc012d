#!/usr/bin/env bash
# Builds the page (installing emscripten if missing): build/web/ is the folder to open from disk
# or to put on any static web host, and build/zentravik-web-VERSION.zip the same folder zipped.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_need "${zv_web_packages[@]}"
export NODE_PATH=/usr/share/nodejs # acorn, for emscripten's optimiser
if [[ ! -f build/web-cmake/build.ninja ]]; then
    cmake --preset web
fi
cmake --build --preset web
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/web-cmake/CMakeCache.txt)
rm -rf build/web
cp -r build/web-cmake/page build/web
archive=build/zentravik-web-$version.zip
rm -f "$archive"
(cd build && zip -qr -X "../$archive" web)
echo "Страница: build/web/index.html; архив: $archive"
