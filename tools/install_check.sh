#!/usr/bin/env bash
# Proof that the package alone gives a working program: a fresh Debian 12 root made by mmdebstrap
# from Debian's own archive, the .deb installed there with apt-get (without recommended
# packages, so its Depends must be enough), and the installed program started offscreen once
# in its check mode, which reports the window, Qt's context menu and the fonts found; then the
# package's own autopkgtests in that root.
# Usage: tools/install_check.sh [PACKAGE.deb]   (default: the one tools/package.sh built)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_need mmdebstrap

deb=${1:-$(ls build/package/zentravik_*.deb | grep -v dbgsym | tail -n 1)}
name=$(basename "$deb")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The root is thrown away (/dev/null): all the work happens in its hooks.
mmdebstrap --quiet --variant=apt bookworm /dev/null \
    --customize-hook="copy-in '$deb' /tmp" \
    --customize-hook='chroot "$1" dpkg-query -W -f="\${Package}\n" > "$1/tmp/before"' \
    --customize-hook="chroot \"\$1\" sh -c 'cd /tmp && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends ./$name > /tmp/apt.log 2>&1 || \
        { cat /tmp/apt.log >&2; exit 1; }'" \
    --customize-hook='chroot "$1" dpkg-query -W -f="\${Package}\n" > "$1/tmp/after"' \
    --customize-hook="chroot \"\$1\" sh -c 'cd /tmp && QT_QPA_PLATFORM=offscreen \
        ZENTRAVIK_SELF_CHECK=1 /usr/bin/zentravik > /tmp/check 2>&1; echo exit \$? >> /tmp/check'" \
    --customize-hook="copy-in debian/tests /tmp" \
    --customize-hook="chroot \"\$1\" sh -c 'cd /tmp && for t in \$(sed -n \"s/^Tests: //p\" tests/control); do \
        sh tests/\$t > /tmp/autopkgtest 2>&1; echo \"\$t: exit \$?\" >> /tmp/autopkgtests; \
        sed \"s/^/  /\" /tmp/autopkgtest >> /tmp/autopkgtests; done'" \
    --customize-hook="copy-out /tmp/before /tmp/after /tmp/check /tmp/apt.log /tmp/autopkgtests '$out'"

echo "packages: $(wc -l < "$out/before") in the fresh root, $(wc -l < "$out/after") after installing $name"
cat "$out/check"
grep -qx 'exit 0' "$out/check"
grep -q '^window: shown' "$out/check"
grep -q '^context menu: .*Копировать' "$out/check"
# The package's own tests (debian/tests/control), run as autopkgtest would on the installed
# program.
cat "$out/autopkgtests"
if grep -q ': exit [1-9]' "$out/autopkgtests"; then
    echo "install check: an autopkgtest failed" >&2
    exit 1
fi
echo "install check: passed"
