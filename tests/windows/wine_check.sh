#!/usr/bin/env bash
# The Windows build under wine: the Qt-free tests (ctest through tests/windows/wine_run.sh), then
# the packed program from its own folder, with nothing else on its DLL path: --version and
# --help in Russian, the offscreen self-check, and a window session under Xvfb that the Linux
# build goes through too, the two compared: handbook problem 7 solved, its answer copied, the
# graph window opened, the report saved (the same bytes from both), the graph and both methods
# saved as PDF by a name typed under another type (their faces, by pdffonts, only the shipped
# ones, embedded), and on Windows a save into a read-only folder, whose Russian reason is copied
# from the message box; the faces the Windows build's windows get; the zip's settings kept in
# its INI file and none in the registry; the installer's entry in Apps & features, and its
# refusal while a copy runs; what the uninstaller leaves.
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
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentravik'
temp_dir=$user_dir/AppData/Local/Temp
rm -rf "$temp_dir"/~nsu*.tmp
"$wine_run" "$build/zentravik-$version-setup.exe" /S /CurrentUser
line=$(ZENTRAVIK_WINE_PACKED=1 "$wine_run" "$installed/zentravik.exe" --version | tr -d '\r') || true
[[ $line == "Зентравик $version" ]] || fail "the installed program printed «$line»"
[[ -f $shortcut ]] || fail "no Start menu entry"
[[ ! -e $installed/zentravik.ini ]] || fail "the installer put the zip's zentravik.ini in"
entry=$("$wine_run" reg query "$uninstall_key" 2>/dev/null | tr -d '\r') || true
echo "$entry" | grep -E 'EstimatedSize|URLInfoAbout|HelpLink|Publisher'
size=$(awk '$1 == "EstimatedSize" { print $3 }' <<<"$entry")
[[ $size == 0x* ]] && ((size > 10000)) || fail "Apps & features is given no size of the program"
for value in URLInfoAbout HelpLink; do
    grep -q "^ *$value .*README.txt" <<<"$entry" || fail "Apps & features is given no $value"
done

# ---- Problem files: the installer associates .ztv with the program for this user, and the
# installed program solves a shipped one on its command line, its answer's bytes as on Linux.
answer=$(cd "$installed" && ZENTRAVIK_WINE_PACKED=1 "$wine_run" zentravik.exe --answer \
    'examples\textbook.ztv' --problem 7 2>/dev/null | od -c | tr -s ' ') || true
expected=$(printf 'Максимум ЦФ = 12 при ( 4, 4), при ( 5, 2), при ( 6, 0),.\r\n' | od -c | tr -s ' ')
[[ $answer == "$expected" ]] || fail "the installed program's answer for problem 7: $answer"
# A file name the ANSI code page cannot spell reaches the program whole.
cp "$installed/examples/textbook.ztv" "$installed/examples/задачи методички.ztv"
answer=$(cd "$installed" && ZENTRAVIK_WINE_PACKED=1 "$wine_run" zentravik.exe --answer \
    'examples\задачи методички.ztv' --problem 7 2>&1 | od -c | tr -s ' ') || true
[[ $answer == "$expected" ]] || fail "the answer for a Cyrillic file name: $answer"
rm -f "$installed/examples/задачи методички.ztv"
ztv=$("$wine_run" reg query 'HKCU\Software\Classes\.ztv' /ve 2>/dev/null | tr -d '\r') || true
grep -q 'Zentravik.Problem' <<<"$ztv" || fail "the installer did not associate .ztv: «$ztv»"
open_command=$("$wine_run" reg query 'HKCU\Software\Classes\Zentravik.Problem\shell\open\command' \
    /ve 2>/dev/null | tr -d '\r') || true
grep -qF 'zentravik.exe" "%1"' <<<"$open_command" ||
    fail "the problem files' open command is «$open_command»"
# ---- end of problem files

# Qt's file dialog keeps its last folder in the registry; the uninstaller takes that away too.
"$wine_run" reg add 'HKCU\Software\QtProject\OrganizationDefaults\FileDialog' \
    /v lastVisited /d 'file:///C:/users' /f >/dev/null 2>&1
"$wine_run" "$installed/uninstall.exe" /S /CurrentUser
for _ in $(seq 100); do
    [[ -e $installed || -e $shortcut ]] || break
    sleep 0.1 # the uninstaller runs on from a copy of itself
done
[[ ! -e $installed ]] || fail "the uninstaller left $installed"
[[ ! -e $shortcut ]] || fail "the uninstaller left the Start menu entry"
for _ in $(seq 60); do
    compgen -G "$temp_dir/~nsu*.tmp" >/dev/null || break
    sleep 0.5 # a hidden command removes the copy once it has ended
done
if compgen -G "$temp_dir/~nsu*.tmp" >/dev/null; then
    fail "the uninstaller left its copy: $(ls -d "$temp_dir"/~nsu*.tmp)"
fi
if "$wine_run" reg query 'HKCU\Software\QtProject' >/dev/null 2>&1; then
    fail "the uninstaller left HKCU\Software\QtProject"
fi
# ---- Problem files: the association goes with the program.
for key in 'HKCU\Software\Classes\.ztv' 'HKCU\Software\Classes\Zentravik.Problem'; do
    if "$wine_run" reg query "$key" >/dev/null 2>&1; then
        fail "the uninstaller left $key"
    fi
done
# ---- end of problem files

# ---- the window session, under Xvfb with a window manager
zv_need xvfb openbox xdotool xclip imagemagick poppler-utils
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

# Types a path into the save dialog that Ctrl+S opens in window $1, and accepts it.
save_in() {
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    sleep 0.3
    xdotool key ctrl+s
    sleep 2
    # Wine's file name box has no Ctrl+A: the name is selected from its end.
    xdotool key End shift+Home
    xdotool type --delay 20 "$(as_path "$2")"
    sleep 0.3
    xdotool key Return
}

# A PDF that a window saved: its faces only the shipped ones, each embedded.
check_pdf() {
    local pdf=$1 faces
    for _ in $(seq 100); do
        [[ -s $pdf ]] && break
        sleep 0.1
    done
    if [[ ! -s $pdf ]]; then
        fail "$kind: no $(basename "$pdf") saved ($(ls "$(dirname "$pdf")" | tr '\n' ' '))"
        return
    fi
    faces=$(pdffonts "$pdf" | tail -n +3)
    echo "$kind $(basename "$pdf"):"
    echo "$faces"
    [[ -n $faces ]] || fail "$kind: $(basename "$pdf") has no fonts"
    awk '$1 !~ /^([A-Z]{6}\+)?DejaVuSans(Mono)?(-|$)/ || $0 !~ / yes +(yes|no) +(yes|no) +[0-9]+ +[0-9]+$/ { bad = 1 }
        END { exit bad }' <<<"$faces" || fail "$kind: $(basename "$pdf") uses other faces or does not embed them"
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
    local dir=$out/$kind main id graph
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
    sleep 1
    import -window root "$dir/prompt.png"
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
    graph=$id
    sleep 2
    import -window root "$dir/graph.png"
    # Offered as a PNG; the name typed says PDF.
    save_in "$id" "$dir/graph.pdf"
    check_pdf "$dir/graph.pdf"
    # Both methods, offered as text.
    main_keys ctrl+b
    if id=$(window_named "Метод ветвей и границ — Зентравик"); then
        sleep 2
        save_in "$id" "$dir/branch-bound.pdf"
        check_pdf "$dir/branch-bound.pdf"
    else
        fail "$kind: no branch and bound window"
    fi
    main_keys ctrl+shift+g
    if id=$(window_named "Метод Гомори — Зентравик"); then
        sleep 2
        import -window root "$dir/gomory.png"
        save_in "$id" "$dir/gomory.pdf"
        check_pdf "$dir/gomory.pdf"
    else
        fail "$kind: no Gomory window"
    fi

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
    # The graph window keeps its size and place when it is closed.
    xdotool windowactivate --sync "$graph" 2>/dev/null || true
    xdotool key alt+F4
    sleep 2
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=
}

# The faces the Windows build's windows, menus and dialogs get from the system, on its own
# platform (the offscreen one has faces of its own): a sans face, never a stand-in serif.
echo "--- the faces of the Windows build"
check=$(ZENTRAVIK_SELF_CHECK=1 packed_program 2>&1 | tr -d '\r') || true
faces=$(grep '^faces: ' <<<"$check") || fail "no faces from the self-check: $check"
echo "$faces"
sans='(Segoe UI|Tahoma|Microsoft Sans Serif|DejaVu Sans|Liberation Sans|Arial)'
for role in windows menus dialogs; do
    grep -Eq "(: |, )$role [^,]* -> $sans(,|$)" <<<"$faces" || fail "the $role' face: $faces"
done
grep -Eq "pdf DejaVu Sans -> DejaVu Sans," <<<"$faces" || fail "the PDFs' face: $faces"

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
# The zip keeps its settings beside the program, Qt's own too, and nothing in the registry.
for key in 'HKCU\Software\zentravik' 'HKCU\Software\QtProject'; do
    "$wine_run" reg delete "$key" /f >/dev/null 2>&1 || true
done
printf '; the zip as packed\r\n' >"$packed/zentravik.ini"
rm -f "$packed/QtProject.ini"
wineserver_of_prefix -w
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

grep -q '^geometry=' "$packed/zentravik.ini" ||
    fail "the zip kept no settings in its zentravik.ini: $(cat "$packed/zentravik.ini")"
[[ -f $packed/QtProject.ini ]] || fail "the zip's file dialog kept its folder elsewhere"
for key in 'HKCU\Software\zentravik' 'HKCU\Software\QtProject' \
    'HKCU\Software\Classes\.ztv' 'HKCU\Software\Classes\Zentravik.Problem'; do
    if "$wine_run" reg query "$key" >/dev/null 2>&1; then
        fail "the zip wrote $key"
    fi
done

# The installer and the uninstaller while a copy runs: both refuse, and the files stay.
echo "--- the installer while the program runs"
"$wine_run" "$build/zentravik-$version-setup.exe" /S /CurrentUser
ZENTRAVIK_WINE_PACKED=1 "$wine_run" "$installed/zentravik.exe" >/dev/null 2>&1 &
app=$!
if window_named "ZENTRAVIK V\.[0-9.]*" >/dev/null; then
    touch -d '2000-01-01' "$installed/zentravik.exe"
    if "$wine_run" "$build/zentravik-$version-setup.exe" /S /CurrentUser; then
        fail "the installer ran while the program did"
    fi
    [[ $(stat -c %Y "$installed/zentravik.exe") -lt 1000000000 ]] ||
        fail "the installer replaced the running program"
    "$wine_run" "$installed/uninstall.exe" /S /CurrentUser
    sleep 5
    [[ -f $installed/zentravik.exe ]] || fail "the uninstaller removed the running program"
else
    fail "the installed program showed no window"
fi
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=
wineserver_of_prefix -k
"$wine_run" "$installed/uninstall.exe" /S /CurrentUser
for _ in $(seq 100); do
    [[ -e $installed ]] || break
    sleep 0.1
done
[[ ! -e $installed ]] || fail "the uninstaller left $installed once the program had ended"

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
