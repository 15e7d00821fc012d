#!/usr/bin/env bash
# The program for 64-bit Windows, cross-built on Debian: Qt's base built for mingw from Debian's
# own source package into a cache outside the tree (kept per source version and configuration,
# so a second run reuses it), GoogleTest from Debian's source likewise, then the program with
# the `windows` preset, a zip and an installer in build/windows. With --test it also runs the
# core, analysis and preset tests and the program itself under wine (tests/windows/wine_check.sh).
# With --qt-only it builds the cached Qt and GoogleTest alone, as CI does in the background.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

run_tests=0
qt_only=0
for arg in "$@"; do
    case $arg in
    --test) run_tests=1 ;;
    --qt-only) qt_only=1 ;;
    *)
        echo "Использование: tools/windows.sh [--test | --qt-only]" >&2
        exit 2
        ;;
    esac
done

# The machine's apt configuration as it was, to show at the end that this left it so.
etc_apt_before=$(find /etc/apt -print | sort)
zv_check_apt_left_alone() {
    local added
    added=$(comm -13 <(echo "$etc_apt_before") <(find /etc/apt -print | sort))
    if [[ -n $added ]]; then
        echo "FAILED: the build added to the machine's apt configuration:" >&2
        echo "$added" >&2
        exit 1
    fi
}
zv_need "${zv_windows_packages[@]}"

cache=${XDG_CACHE_HOME:-$HOME/.cache}/zentravik
mkdir -p "$cache"
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake

# The Qt the program is built against must match the host's tools (moc, uic, rcc), so the source
# is that of the installed qt6-base-dev.
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)

# Only what the program, its tests and its package use, since this build is most of a cold CI run.
# The cleaned source lacks wintab.h, so tablet events are off; OpenGL stays on, since the
# Windows platform plugin of this version does not build without it, and FreeType too, which the
# offscreen platform draws with on Windows. Direct 2D itself stays, as Qt GUI's DirectWrite font
# database depends on it; only the platform plugin built on its version 1.1 goes. The program
# saves PNG and JPEG (PNG is built in), and its PDF comes from Qt GUI. Qt's own optimisation
# stays: at -Os a long report took a third to a half longer to lay out and paint.
qt_options=(
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF
    -DFEATURE_direct2d1_1=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
)
# Widgets the program shows none of, and that none of the dialogs it opens is made of.
for feature in graphicsview mdiarea calendarwidget datetimeedit dial lcdnumber keysequenceedit \
    wizard undoview fontdialog colordialog fontcombobox commandlinkbutton splashscreen \
    syntaxhighlighter datawidgetmapper columnview toolbox; do
    qt_options+=("-DFEATURE_$feature=OFF")
done
# A build made with other options or another toolchain file goes into another folder, so that a
# cache from before a change is never taken for it.
qt_config=$({
    printf '%s\n' "${qt_options[@]}"
    cat "$toolchain"
} | sha256sum | cut -c1-8)
qt_prefix=$cache/qt6-base-$qt_version-mingw64-$qt_config

# apt-get source needs a deb-src entry. Where the machine has none, one is derived from the
# entries the installed Qt came from (copied with their options, Types set to deb-src), so no
# host is written here and a mirror set up on the machine is used as it is; it goes into an apt
# configuration of this cache's own, with its own package lists, and the machine's apt is left
# as it was.
apt_private=$cache/apt
apt_source=()
zv_add_source_entries() {
    local out=$apt_private/sources.list.d/zentravik-deb-src uris uri
    if apt-get source --print-uris -qq "qt6-base=$qt_version" >/dev/null 2>&1; then
        return 0
    fi
    rm -rf "$apt_private"
    mkdir -p "$apt_private/sources.list.d" "$apt_private/lists/partial" "$apt_private/cache"
    : >"$apt_private/sources.list"
    uris=$(apt-cache policy qt6-base-dev |
        awk -v want="$qt_version" '
            $1 == "***" { $0 = substr($0, index($0, "***") + 3) }
            NF == 2 { current = ($1 == want); next }
            current && $2 ~ /:\/\// { sub(/\/$/, "", $2); print $2 }' | sort -u)
    for uri in $uris; do
        for f in /etc/apt/sources.list.d/*.sources; do
            [[ -f $f ]] || continue
            awk -v uri="$uri" 'BEGIN { RS = ""; ORS = "\n\n" }
                $0 ~ ("(^|\n)URIs:[^\n]*" uri "/?( |\n|$)") && $0 ~ /(^|\n)Types:[^\n]*deb( |\n|$)/ {
                    gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print
                }' "$f" >>"$out.sources"
        done
        for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [[ -f $f ]] || continue
            awk -v uri="$uri" '$1 == "deb" && index($0, uri) { $1 = "deb-src"; print }' "$f" >>"$out.list"
        done
    done
    [[ -s $out.sources ]] || rm -f "$out.sources"
    [[ -s $out.list ]] || rm -f "$out.list"
    if [[ ! -f $out.sources && ! -f $out.list ]]; then
        echo "Не найден архив, из которого установлен qt6-base-dev $qt_version" >&2
        exit 1
    fi
    # The downloads run as the user who runs this, since apt's own download user may not
    # enter a home folder.
    apt_source=(
        -o "Dir::Etc::SourceList=$apt_private/sources.list"
        -o "Dir::Etc::SourceParts=$apt_private/sources.list.d"
        -o "Dir::State::Lists=$apt_private/lists"
        -o "Dir::Cache=$apt_private/cache"
        -o "APT::Sandbox::User=$(id -un)"
    )
    apt-get "${apt_source[@]}" update -qq
}

# Debian's source package of that Qt, as downloaded, with where it came from: the build is made
# from it, and it is what the LGPL asks to be offered beside the DLLs (licenses/qt/SOURCE.txt).
qt_source=$cache/qt6-base-$qt_version-source

zv_get_qt_source() {
    if [[ -f $qt_source/.complete ]]; then
        return 0
    fi
    zv_add_source_entries
    rm -rf "$qt_source"
    mkdir -p "$qt_source"
    (cd "$qt_source" &&
        apt-get "${apt_source[@]}" source -qq --print-uris "qt6-base=$qt_version" >uris.txt &&
        apt-get "${apt_source[@]}" source -qq --download-only "qt6-base=$qt_version")
    touch "$qt_source/.complete"
}

zv_build_qt() {
    zv_get_qt_source
    if [[ -f $qt_prefix/.complete ]]; then
        return 0
    fi
    echo "Собираю Qt $qt_version для Windows в $qt_prefix (один раз на машине)"
    local work=$cache/qt6-base-$qt_version-work
    rm -rf "$work" "$qt_prefix"
    mkdir -p "$work"
    dpkg-source -x --no-check "$qt_source"/*.dsc "$work/src" >/dev/null
    cmake -S "$work/src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        "${qt_options[@]}" >"$work/configure.log"
    cmake --build "$work/build" -j "$zv_jobs" >"$work/build.log"
    cmake --install "$work/build" >/dev/null
    # Qt's licences and Debian's account of what its source holds go with the program.
    mkdir -p "$qt_prefix/licenses"
    cp -r "$work/src/LICENSES" "$qt_prefix/licenses/"
    cp "$work/src/debian/copyright" "$qt_prefix/licenses/debian-copyright"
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
    cmake --build "$work" -j "$zv_jobs" >/dev/null
    cmake --install "$work" >/dev/null
    touch "$gtest_prefix/.complete"
    rm -rf "$work"
}

# Notepad shows a UTF-8 file without a byte-order mark in the wrong code page.
zv_text_for_windows() {
    printf '\xef\xbb\xbf'
    sed 's/$/\r/'
}

# The DLLs a program or plugin needs that come with Qt or the mingw runtime, and theirs in turn;
# Windows' own DLLs are found in neither place and are left out.
zv_copy_dlls() {
    local dest=$1 file dll found dir
    shift
    local queue=("$@")
    while ((${#queue[@]})); do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
            [[ -f $dest/$dll ]] && continue
            found=
            for dir in "$qt_prefix/bin" "$mingw_gcc" /usr/x86_64-w64-mingw32/lib; do
                if [[ -f $dir/$dll ]]; then
                    found=$dir/$dll
                    break
                fi
            done
            if [[ -n $found ]]; then
                cp "$found" "$dest/"
                queue+=("$found")
            fi
        done
    done
}

# Where the source of the shipped Qt is and how it was built, in Russian for the user: the
# written directions the LGPL asks for beside the DLLs, since the source itself stays in
# Debian's archives (and in build/windows/qt-source/, to be published with the build).
zv_qt_source_text() {
    local dsc option
    dsc=$(basename "$qt_source"/*.dsc)
    cat <<TEXT
Исходный код Qt в этой программе

Библиотеки Qt (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll и модули в папке plugins) — часть Qt 6 и
распространяются по лицензии GNU LGPL версии 3; её текст и тексты остальных лицензий Qt лежат в
папке LICENSES рядом с этим файлом, а debian-copyright говорит, к каким файлам какая относится.

Они собраны без изменений из исходного пакета Debian 12 «qt6-base» версии $qt_version:

$(awk '{ gsub("\047", ""); print "    " $2 "  (" $3 " байт, " $4 ")" }' "$qt_source/uris.txt")

Этот пакет хранится в архиве Debian:
$(awk '{ gsub("\047", ""); print "    " $1 }' "$qt_source/uris.txt")
и постоянно, со всеми прежними версиями, — в архиве снимков Debian:
    https://snapshot.debian.org/package/qt6-base/${qt_version//+/%2B}/
На Debian его достаёт команда «apt-get source qt6-base=$qt_version» (нужна строка deb-src в
источниках apt). Распаковка: «dpkg-source -x $dsc» — она же накладывает правки Debian.

Сборка: скрипт tools/windows.sh из исходников Зентравика, компилятором mingw-w64 из Debian 12
(файл cmake/mingw-w64-x86_64.cmake), с такими параметрами CMake:
    -DCMAKE_BUILD_TYPE=Release
$(for option in "${qt_options[@]}"; do echo "    $option"; done)

Библиотеки Qt можно заменить своей сборкой Qt ${qt_version%%+*} (или совместимой): положите свои
DLL на место этих.
TEXT
}

zv_pack() {
    local build=build/windows name stage plugin
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    name=zentravik-$version-win64
    stage=$build/$name
    rm -rf "$stage" "$build/$name.zip"
    mkdir -p "$stage"/{plugins/platforms,plugins/styles,plugins/imageformats,translations,fonts}
    mkdir -p "$stage/licenses"/{qt,mingw-runtime,font}
    cp "$build/ui/zentravik.exe" "$stage/"
    cp windows/qt.conf "$stage/"
    # The platform, the native look, and JPEG for the graph saved by that name (PNG is built in).
    cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
    # Offscreen, for the self-check a teacher or a test can run without a screen.
    cp "$qt_prefix/plugins/platforms/qoffscreen.dll" "$stage/plugins/platforms/"
    cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles/"
    cp "$qt_prefix/plugins/imageformats/qjpeg.dll" "$stage/plugins/imageformats/"
    for plugin in iconengines/qsvgicon imageformats/qsvg; do
        if [[ -f $qt_prefix/plugins/$plugin.dll ]]; then
            mkdir -p "$stage/plugins/${plugin%/*}"
            cp "$qt_prefix/plugins/$plugin.dll" "$stage/plugins/${plugin%/*}/"
        fi
    done
    zv_copy_dlls "$stage" "$stage/zentravik.exe" "$stage"/plugins/*/*.dll
    x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/plugins/*/*.dll
    cp /usr/share/qt6/translations/qtbase_ru.qm "$stage/translations/"
    # The script face of "Перебрать", as the Debian build has it; Windows has none of its own.
    cp /usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf "$stage/fonts/"
    # The faces the PDFs are written in, the same as on Debian wherever they are opened.
    cp /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold,Mono,Mono-Bold}.ttf "$stage/fonts/"

    cp LICENSE "$stage/licenses/zentravik.txt"
    cp -r "$qt_prefix/licenses/." "$stage/licenses/qt/"
    zv_text_for_windows < <(zv_qt_source_text) >"$stage/licenses/qt/SOURCE.txt"
    rm -rf "$build/qt-source"
    mkdir -p "$build/qt-source"
    cp "$qt_source"/*.dsc "$qt_source"/*.tar.* "$build/qt-source/"
    cp /usr/share/doc/fonts-urw-base35/copyright "$stage/licenses/font/copyright.txt"
    cp /usr/share/doc/fonts-dejavu-core/copyright "$stage/licenses/font/dejavu-copyright.txt"
    cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright \
        "$stage/licenses/mingw-runtime/libgcc-libstdc++-copyright.txt"
    cp /usr/share/doc/mingw-w64-x86-64-dev/copyright \
        "$stage/licenses/mingw-runtime/winpthreads-copyright.txt"
    zv_text_for_windows <windows/README.txt >"$stage/README.txt"
    # ---- Problem files: the handbook's ten problems and the format's example, as on Debian.
    mkdir -p "$stage/examples"
    cp presets/textbook.ztv docs/example.ztv "$stage/examples/"
    # ---- end of problem files
    # The zip's settings file: while it is beside the program, the settings stay in it
    # (ui/shared/settings.h); the installer leaves it out.
    printf '; Настройки Зентравика: размер и место его окон.\r\n' >"$stage/zentravik.ini"

    (cd "$build" && zip -qr -X "$name.zip" "$name")
    makensis -INPUTCHARSET UTF8 -V2 \
        -DNAMES="$PWD/$build/windows/names.nsh" -DSOURCE="$PWD/$stage" -DICON="$PWD/ui/icons/zentravik.ico" \
        -DOUTFILE="$PWD/$build/zentravik-$version-setup.exe" windows/installer.nsi
    echo "zip: $build/$name.zip ($(du -h "$build/$name.zip" | cut -f1))"
    echo "installer: $build/zentravik-$version-setup.exe ($(du -h "$build/zentravik-$version-setup.exe" | cut -f1))"
}

zv_build_qt
zv_build_gtest
if ((qt_only)); then
    zv_check_apt_left_alone
    exit 0
fi
mingw_gcc=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")

export ZENTRAVIK_WINDOWS_PREFIXES="$qt_prefix;$gtest_prefix"
cmake --preset windows -DZENTRAVIK_WINDOWS_PREFIXES="$ZENTRAVIK_WINDOWS_PREFIXES" >/dev/null
# The test programs are listed under wine as they are built: its prefix is made first, alone, so
# that no listing spends its time limit waiting for wine to set itself up.
tests/windows/wine_run.sh cmd /c ver >/dev/null 2>&1 || true
cmake --build --preset windows -j "$zv_jobs"
zv_pack

if ((run_tests)); then
    tests/windows/wine_check.sh
    zv_check_apt_left_alone
fi
