#!/usr/bin/env bash
# The Debian packages each task needs, and a way to install only the missing ones. Sourced by
# the scripts in tools/: run.sh installs the run set, test.sh adds the test set, and the static
# checks, valgrind, the fuzzers and the package build each install their own tools.
set -euo pipefail

# Building and running the program: compiler and build tools, Qt with its platform plugins and
# Russian texts, the faces the windows are drawn with, and Boost's header-only exact fractions.
zv_run_packages=(
    g++ cmake ninja-build libboost-dev
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n
    fonts-liberation fonts-urw-base35 fonts-dejavu-core
)
# The tests on top: GoogleTest, glpsol for the cross-check, Xvfb with xprop for the window
# tests that need a real X server, and librsvg's converter for a viewer of the page's saved SVG
# other than a browser. Qt Test comes with qt6-base-dev.
zv_test_packages=(libgtest-dev glpk-utils libglpk-dev xvfb openbox x11-utils librsvg2-bin)
# What tests/ui/support/random_session.py drives the window with (it is not run by CI).
zv_session_packages=(xdotool xclip python3-xlib)

# The Debian package: its build tools, and the checks of the package (lintian) and of its desktop
# entry and AppStream metadata (appstreamcli, desktop-file-validate).
zv_package_packages=(dpkg-dev debhelper lintian appstream desktop-file-utils)

# The page: emscripten (its JavaScript optimiser needs acorn from node-acorn), Boost's headers
# for the analysis, and zip for the folder's archive. Its tests drive Debian's chromium;
# playwright-core comes from npm.
zv_web_packages=(emscripten node-acorn zip libboost-dev)
zv_browser_packages=(chromium)

# How many jobs builds, tests and checks run at once: ZENTRAVIK_JOBS, else one per core of the
# machine. CMake's builds and CTest read it from their own variables.
zv_jobs=${ZENTRAVIK_JOBS:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$zv_jobs CTEST_PARALLEL_LEVEL=$zv_jobs
# The Windows build: the mingw-w64 compiler, the tools that fetch and unpack Debian's Qt source,
# GoogleTest's source, wine to run the result, makensis for the installer and zip for the zip.
zv_windows_packages=(
    g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools
    qt6-translations-l10n googletest libboost-dev wine wine64 fonts-wine nsis zip
    fonts-urw-base35 fonts-dejavu-core xvfb x11-utils openbox xdotool xclip imagemagick
    poppler-utils
)

# For the page's tests and benchmarks: chromium, the page (web.sh), the release build's helper,
# and playwright-core from npm in build/web-tests (installed again only when the lock changes).
zv_web_test_env() {
    zv_need "${zv_browser_packages[@]}"
    command -v npm >/dev/null || zv_need npm
    tools/web.sh
    zv_build release ZENTRAVIK_TESTS=ON
    mkdir -p build/web-tests
    if ! cmp -s tests/web/package-lock.json build/web-tests/installed-lock.json; then
        cp tests/web/package.json tests/web/package-lock.json build/web-tests/
        (cd build/web-tests && npm ci --no-audit --no-fund --loglevel=error)
        cp tests/web/package-lock.json build/web-tests/installed-lock.json
    fi
    export NODE_PATH=$PWD/build/web-tests/node_modules
    export ZENTRAVIK_PAGE=$PWD/build/web/index.html
    export ZENTRAVIK_EXPECTED_TEXTS=$PWD/build/release/tests/web/web_expected_texts
    export ZENTRAVIK_PROGRAM=$PWD/build/release/ui/zentravik
}

# Installs those of the given packages that are not installed yet; quick when none is missing.
zv_need() {
    local missing=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    echo "Не хватает пакетов Debian: ${missing[*]}."
    # A fresh system has empty package lists: the command given to a user without sudo updates
    # them first, as the script does.
    local suggested="apt-get update && apt-get install ${missing[*]}"
    zv_as_root "$suggested" apt-get update -qq
    zv_as_root "$suggested" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs a command as root: directly when the script is root, through sudo where it is installed.
# Without either (a Debian installed with a root password gives the first user no sudo), or when
# sudo refuses, it gives the command to run as root instead, and stops the script.
# Usage: zv_as_root SUGGESTED-COMMAND COMMAND...
zv_as_root() {
    local suggested=$1
    shift
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null && sudo "$@"; then
        :
    else
        {
            echo "Для этого нужны права администратора (root), а sudo здесь нет или он отказал."
            echo "Выполните от имени root (su спросит пароль root):"
            echo "    su -c '$suggested'"
            echo "и снова запустите $0."
        } >&2
        exit 1
    fi
}

# Runs COMMAND ARG for each ARG, two at a time; each run's output is held back and printed whole
# when it ends, so that two runs never mix their lines. Non-zero when any run failed, after all
# have ended. Usage: zv_two_at_a_time COMMAND ARG...
zv_two_at_a_time() {
    local command=$1 logs arg finished rc n=0 status=0
    local -A log_of=() arg_of=()
    shift
    logs=$(mktemp -d)
    for arg in "$@" ""; do
        # Before each start while two run, and for every run at the end: wait for one to end.
        while ((${#log_of[@]} == 2 || (${#log_of[@]} > 0 && n == $#))); do
            rc=0
            wait -n -p finished "${!log_of[@]}" || rc=$?
            cat "${log_of[$finished]}"
            if ((rc != 0)); then
                echo "FAILED (exit $rc): $command ${arg_of[$finished]}" >&2
                status=1
            fi
            unset "log_of[$finished]" "arg_of[$finished]"
        done
        if ((n < $#)); then
            "$command" "$arg" >"$logs/$n" 2>&1 &
            log_of[$!]=$logs/$n
            arg_of[$!]=$arg
            n=$((n + 1))
        fi
    done
    rm -rf "$logs"
    return "$status"
}

# Configures the preset when it has no build yet or when one of the given cache settings
# (NAME=ON or NAME=OFF) differs from the build's, then builds it.
zv_build() {
    local preset=$1 setting configure=0
    shift
    if [[ ! -f build/$preset/build.ninja ]]; then
        configure=1
    fi
    for setting in "$@"; do
        if ! grep -qx "${setting%%=*}:BOOL=${setting#*=}" "build/$preset/CMakeCache.txt" 2>/dev/null; then
            configure=1
        fi
    done
    if ((configure)); then
        cmake --preset "$preset" "${@/#/-D}"
    fi
    cmake --build --preset "$preset"
}
