#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine: in a wine prefix of its own (made on
# first use, outside the tree), wine's own messages off and no offer to install Mono or Gecko.
# CMake runs the cross-built tests through it, and wine_check.sh the packed program.
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/zentravik/wine64}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# A test finds the mingw runtime on the DLL path; the packed program (ZENTRAVIK_WINE_PACKED=1)
# must find every DLL it needs in its own folder.
if [[ ${ZENTRAVIK_WINE_PACKED:-0} != 1 ]]; then
    gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
    export WINEPATH="Z:${gcc_dlls//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib${WINEPATH:+;$WINEPATH}"
fi
# Wine keeps the QT_ variables for the Qt of the host and hands a Windows program those named
# WINEQT_ instead: the program under test gets what the caller set for it.
while IFS='=' read -r name _; do
    [[ $name == QT_* ]] && export "WINE$name=${!name}"
done < <(env)
# The build discovers several test programs at once: one of them makes the prefix while the
# others wait for it, instead of each starting its own wineboot in a half-made prefix.
mkdir -p "$WINEPREFIX"
{
    flock 9
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        wineboot --init >/dev/null 2>&1 || true
        wineserver --wait || true
    fi
} 9>"$WINEPREFIX.lock"
exec wine "$@"
