#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine (its 64-bit loader): in a wine prefix of its own (made on
# first use, outside the tree), with the mingw runtime on its DLL path, wine's own messages off
# and no offer to install Mono or Gecko. CMake runs the tests through it; tests/windows/ too.
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/zentravik/wine64}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# DLLs the program's folder does not hold (a test, not the packed program) come from here.
gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="Z:${gcc_dlls//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib${WINEPATH:+;$WINEPATH}"
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver --wait || true
fi
exec wine "$@"
