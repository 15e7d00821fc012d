#!/usr/bin/env bash
# The program for 64-bit Windows, cross-built on Debian: Qt's base built for mingw from Debian's
# own source package into a cache outside the tree (kept per source version, so a second run
# reuses it), GoogleTest from Debian's source likewise, then the program with the `windows`
# preset, a zip and an installer in build/windows. With --test it also runs the core, analysis
# and preset tests and the program itself under wine (tests/windows/wine_check.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

run_tests=0
for arg in "$@"; do
    case $arg in
    --test) run_tests=1 ;;
    *)
        echo "Использование: tools/windows.sh [--test]" >&2
        exit 2
        ;;
    esac
done

jobs=${ZENTRAVIK_JOBS:-$(nproc)}
zv_need "${zv_windows_packages[@]}"

cache=${XDG_CACHE_HOME:-$HOME/.cache}/zentravik
mkdir -p "$cache"
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake

# The Qt the program is built against must match the host's tools (moc, uic, rcc), so the source
# is that of the installed qt6-base-dev.
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_prefix=$cache/qt6-base-$qt_version-mingw64

# apt-get source needs a deb-src entry; it is derived from the entries the installed Qt came
# from (copied with their options, Types set to deb-src), so no host is written here and a
# mirror set up on the machine is used as it is.
zv_add_source_entries() {
    local out=/etc/apt/sources.list.d/zentravik-deb-src uris uri
    if apt-get source --print-uris -qq "qt6-base=$qt_version" >/dev/null 2>&1; then
        return 0
    fi
    rm -f "$out.sources" "$out.list"
    uris=$(apt-cache policy qt6-base-dev |
        awk -v want="$qt_version" '
            $1 == "***" { $0 = substr($0, index($0, "***") + 3) }
            NF == 2 { current = ($1 == want); next }
            current && $2 ~ /:\/\// { sub(/\/$/, "", $2); print $2 }' | sort -u)
    for uri in $uris; do
        for f in /etc/apt/sources.list.d/*.sources; do
            [[ -f $f && $f != "$out.sources" ]] || continue
            awk -v uri="$uri" 'BEGIN { RS = ""; ORS = "\n\n" }
                $0 ~ ("(^|\n)URIs:[^\n]*" uri "/?( |\n|$)") && $0 ~ /(^|\n)Types:[^\n]*deb( |\n|$)/ {
                    gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print
                }' "$f" >>"$out.sources"
        done
        for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [[ -f $f && $f != "$out.list" ]] || continue
            awk -v uri="$uri" '$1 == "deb" && index($0, uri) { $1 = "deb-src"; print }' "$f" >>"$out.list"
        done
    done
    [[ -s $out.sources ]] || rm -f "$out.sources"
    [[ -s $out.list ]] || rm -f "$out.list"
    if [[ ! -f $out.sources && ! -f $out.list ]]; then
        echo "Не найден архив, из которого установлен qt6-base-dev $qt_version" >&2
        exit 1
    fi
    apt-get update -qq
}

zv_build_qt() {
    if [[ -f $qt_prefix/.complete ]]; then
        return 0
    fi
    echo "Собираю Qt $qt_version для Windows в $qt_prefix (один раз на машине)"
    zv_add_source_entries
    local work=$cache/qt6-base-$qt_version-work
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work"
    (cd "$work" && apt-get source -qq --download-only "qt6-base=$qt_version" &&
        dpkg-source -x --no-check ./*.dsc src >/dev/null)
    # The cleaned source lacks wintab.h, so tablet events are off; OpenGL stays on, since the
    # Windows platform plugin of this version does not build without it. The program uses
    # neither databases, networking nor D-Bus.
    cmake -S "$work/src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
        >"$work/configure.log"
    cmake --build "$work/build" -j "$jobs" >"$work/build.log"
    cmake --install "$work/build" >/dev/null
    touch "$qt_prefix/.complete"
    rm -rf "$work"
}

# GoogleTest for the cross-built tests, from the sources Debian's googletest package installs.
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
gtest_prefix=$cache/googletest-$gtest_version-mingw64

zv_build_gtest() {
    if [[ -f $gtest_prefix/.complete ]]; then
        return 0
    fi
    local work=$cache/googletest-$gtest_version-work
    rm -rf "$work" "$gtest_prefix"
    cmake -S /usr/src/googletest -B "$work" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
        -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$work" -j "$jobs" >/dev/null
    cmake --install "$work" >/dev/null
    touch "$gtest_prefix/.complete"
    rm -rf "$work"
}

zv_build_qt
zv_build_gtest
