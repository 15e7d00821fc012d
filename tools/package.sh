#!/usr/bin/env bash
# Builds the Debian package with dpkg-buildpackage from a copy of the tree in build/package/
# (where the .deb lands), installing the build dependencies first, then checks it and the
# desktop metadata with lintian, appstreamcli and desktop-file-validate.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_need "${zv_package_packages[@]}"

version=$(dpkg-parsechangelog -S Version)
if ! grep -q "^project(zentravik VERSION ${version%-*} " CMakeLists.txt; then
    echo "debian/changelog names $version, CMakeLists.txt another version" >&2
    exit 1
fi
if ! dpkg-checkbuilddeps 2>/dev/null; then
    zv_as_root "apt-get update && apt-get build-dep $PWD" env DEBIAN_FRONTEND=noninteractive \
        apt-get build-dep -y -qq --no-install-recommends ./
fi

appstreamcli validate --no-net ui/*.metainfo.xml
desktop-file-validate ui/*.desktop

# dpkg-buildpackage writes next to the source folder and leaves its build inside it: a copy
# keeps both out of the work tree. The copy is of the working files, committed or not.
out=build/package
rm -rf "$out"
mkdir -p "$out/zentravik-${version%-*}"
git ls-files -z --cached --others --exclude-standard |
    tar -c --null --ignore-failed-read -T - -f - | tar -x -C "$out/zentravik-${version%-*}"
(cd "$out/zentravik-${version%-*}" && dpkg-buildpackage -us -uc -b -J"$zv_jobs")

deb=$out/zentravik_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
lintian --fail-on error --display-info "$deb"
echo "package: $deb"
