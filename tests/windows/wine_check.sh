#!/usr/bin/env bash
# The Windows build under wine: the Qt-free tests (ctest through tests/windows/wine_run.sh), then
# the packed program from its own folder, with nothing else on its DLL path: --version and
# --help in Russian, the offscreen self-check, and a window session under Xvfb that the Linux
# build goes through too, the two compared: handbook problem 7 solved, its answer copied, the
# graph window opened, the report saved (the same bytes from both), and on Windows a save into
# a read-only folder, whose Russian reason is copied from the message box.
# Run by tools/windows.sh --test after it has built and packed the program.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh

build=build/windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
packed=$build/zentravik-$version-win64
wine_run=$PWD/tests/windows/wine_run.sh
out=$PWD/$build/wine-check
rm -rf "$out"
mkdir -p "$out"
failures=0

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# The windows test preset leaves out the cross-checks against glpsol: there is no glpsol on the
# Windows side, the native suite runs them, and in CI they would fail rather than skip.
if [[ ${ZENTRAVIK_WINE_SKIP_CTEST:-0} != 1 ]]; then
    ctest --preset windows
fi

# The packed program, run from its folder as a user would start it.
packed_program() {
    (cd "$packed" && ZENTRAVIK_WINE_PACKED=1 "$wine_run" zentravik.exe "$@")
}

echo "--- the packed program from its folder"
line=$(packed_program --version | tr -d '\r')
[[ $line == "Зентравик $version" ]] || fail "--version printed «$line»"
help=$(packed_program --help | tr -d '\r')
grep -q -- '--version *Показать версию программы и выйти.' <<<"$help" || fail "--help: $help"
grep -q '^Параметры:' <<<"$help" || fail "--help has no Russian heading from Qt: $help"
check=$(cd "$packed" && QT_QPA_PLATFORM=offscreen ZENTRAVIK_SELF_CHECK=1 \
    ZENTRAVIK_WINE_PACKED=1 "$wine_run" zentravik.exe 2>&1 | tr -d '\r') || fail "self-check: $check"
echo "$check"
grep -q '^window: shown' <<<"$check" || fail "self-check window"
grep -q '^context menu: .*Копировать' <<<"$check" || fail "self-check context menu"

# The installer, silently for the current user (no administrator rights): the program in the
# user's own program folder with its Start menu entry, then the uninstaller takes both away.
echo "--- the installer"
user_dir=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/zentravik/wine64}/drive_c/users/$(id -un)
installed=$user_dir/AppData/Local/Programs/Zentravik
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Зентравик.lnk"
"$wine_run" "$build/zentravik-$version-setup.exe" /S /CurrentUser
line=$(ZENTRAVIK_WINE_PACKED=1 "$wine_run" "$installed/zentravik.exe" --version | tr -d '\r') || true
[[ $line == "Зентравик $version" ]] || fail "the installed program printed «$line»"
[[ -f $shortcut ]] || fail "no Start menu entry"
"$wine_run" "$installed/uninstall.exe" /S /CurrentUser
for _ in $(seq 100); do
    [[ -e $installed || -e $shortcut ]] || break
    sleep 0.1 # the uninstaller runs on from a copy of itself
done
[[ ! -e $installed ]] || fail "the uninstaller left $installed"
[[ ! -e $shortcut ]] || fail "the uninstaller left the Start menu entry"

# ---- the window session, under Xvfb with a window manager
zv_need xvfb openbox xdotool xclip imagemagick
linux_bin=${ZENTRAVIK_LINUX_BIN:-build/release/ui/zentravik}
if [[ ! -x $linux_bin ]]; then
    # As tools/run.sh: a build that tools/test.sh made is used as it is, a new one is the program's.
    zv_need "${zv_run_packages[@]}"
    if [[ -f build/release/build.ninja ]]; then
        zv_build release
    else
        zv_build release ZENTRAVIK_TESTS=OFF ZENTRAVIK_BENCH=OFF
    fi
fi
display=:${ZENTRAVIK_DISPLAY:-41}
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
trap 'kill $app $wm $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# The first window whose title is exactly $1, waited for up to 30 s.
window_named() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

clipboard() {
    xclip -o -selection clipboard 2>/dev/null | tr -d '\r'
}

# A path as the program under test writes it: Windows' own form for wine.
as_path() {
    if [[ $kind == windows ]]; then
        winepath -w "$1" 2>/dev/null
    else
        echo "$1"
    fi
}

# Keys for the main window, typed as a user would: wine takes no keys sent to a window directly.
main_keys() {
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    sleep 0.3
    xdotool key "$@"
}

# Types a path into the save dialog that the key presses open, and accepts it.
save_as() {
    main_keys ctrl+s
    sleep 2
    # Wine's file name box has no Ctrl+A: the name is selected from its end.
    xdotool key End shift+Home
    xdotool type --delay 20 "$(as_path "$1")"
    sleep 0.3
    xdotool key Return
}

session() {
    kind=$1
    shift
    local dir=$out/$kind main id
    mkdir -p "$dir"
    echo -n "" | xclip -selection clipboard
    "$@" >"$dir/program.log" 2>&1 &
    app=$!
    main=$(window_named "ZENTRAVIK V\.[0-9.]*") || { fail "$kind: no main window"; return; }
    sleep 2
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    import -window root "$dir/start.png"

    # Примеры → Из методички, problem 7, through the menu bar's keys.
    main_keys alt
    sleep 0.5
    xdotool key Right Down Return
    id=$(window_named "Какой вариант\\?") || { fail "$kind: no handbook prompt"; return; }
    xdotool type --window "$id" 7
    xdotool key Return
    sleep 2
    import -window root "$dir/solved.png"

    # The answer box, at the window's bottom edge: every line of it copied.
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove --window "$main" 200 $((HEIGHT - 16)) click 1
    xdotool key ctrl+a ctrl+c
    sleep 1
    clipboard >"$dir/answer.txt"
    [[ -s $dir/answer.txt ]] || fail "$kind: nothing copied from the answer box"

    main_keys ctrl+g
    id=$(window_named "График — Зентравик") || fail "$kind: no graph window"
    sleep 2
    import -window root "$dir/graph.png"

    save_as "$dir/report.txt"
    for _ in $(seq 100); do
        [[ -s $dir/report.txt ]] && break
        sleep 0.1
    done
    [[ -s $dir/report.txt ]] || fail "$kind: no report saved"

    if [[ $kind == windows ]]; then
        save_as "$readonly_dir/report.txt"
        sleep 2
        import -window root "$dir/refused.png"
        xdotool key ctrl+c
        sleep 1
        clipboard >"$dir/refused.txt"
        xdotool key Return
        grep -q "Отчёт не сохранён в файл «.*report.txt»: нет права на запись в папку «.*read-only»" \
            "$dir/refused.txt" || fail "the read-only folder's reason: $(cat "$dir/refused.txt")"
    fi
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=
}

echo "--- window session, Linux build"
session linux "$linux_bin"
echo "--- window session, Windows build"
# Root writes into a folder without write permission all the same, so the read-only folder is a
# read-only file system mounted there, in a mount namespace that the session's wine server
# (which opens the files) shares: started afresh inside it.
readonly_dir=$out/windows/read-only
mkdir -p "$readonly_dir"
wineserver_of_prefix() {
    WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/zentravik/wine64} wineserver "$@" || true
}
wineserver_of_prefix -k
windows_program=(env ZENTRAVIK_WINE_PACKED=1 "$wine_run" "$packed/zentravik.exe")
if [[ $(id -u) -eq 0 ]]; then
    windows_program=(unshare --mount --propagation private sh -c
        'mount -t tmpfs -o ro tmpfs "$1" && shift && exec "$@"' - "$readonly_dir"
        "${windows_program[@]}")
else
    chmod 555 "$readonly_dir"
fi
session windows "${windows_program[@]}"
wineserver_of_prefix -k

if ! cmp -s "$out/linux/answer.txt" "$out/windows/answer.txt"; then
    fail "the copied answers differ"
    diff "$out/linux/answer.txt" "$out/windows/answer.txt" || true
fi
if ! cmp "$out/linux/report.txt" "$out/windows/report.txt"; then
    fail "the saved reports differ"
fi
echo "answer copied from both builds:"
cat "$out/windows/answer.txt"
echo
echo "screenshots: $out/*/"
if ((failures)); then
    echo "wine check: $failures failed" >&2
    exit 1
fi
echo "wine check: passed"
