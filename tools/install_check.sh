#!/usr/bin/env bash
# Proof that the package alone gives a working program: a fresh Debian 12 root made by mmdebstrap
# from Debian's own archive, the .deb installed there with apt-get (without recommended
# packages, so its Depends must be enough), and the installed program started offscreen once
# in its check mode, which reports the window, Qt's context menu and the fonts found; then the
# package's own autopkgtests in that root; then the removal the README gives, which must leave
# the root's packages as they were, and the shorter one it warns of, which leaves packages in
# state rc.
# Usage: tools/install_check.sh [PACKAGE.deb]   (default: the one tools/package.sh built)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
zv_need mmdebstrap

deb=${1:-$(ls build/package/zentravik_*.deb | grep -v dbgsym | tail -n 1)}
name=$(basename "$deb")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Run in the root after the checks: each removal, and the package list it leaves.
cat > "$out/removal.sh" <<EOF
set -e
export DEBIAN_FRONTEND=noninteractive
cd /tmp
apt-get purge -y -qq zentravik
apt-get autoremove --purge -y -qq
dpkg-query -W -f='\${db:Status-Abbrev}\${Package}\n' > /tmp/purged
apt-get install -y -qq --no-install-recommends ./$name
apt-get remove -y -qq zentravik
apt-get autoremove -y -qq
dpkg-query -W -f='\${db:Status-Abbrev}\${Package}\n' > /tmp/removed
EOF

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
    --customize-hook="copy-in '$out/removal.sh' /tmp" \
    --customize-hook="chroot \"\$1\" sh -c 'sh /tmp/removal.sh > /tmp/removal.log 2>&1 || \
        { cat /tmp/removal.log >&2; exit 1; }'" \
    --customize-hook="copy-out /tmp/before /tmp/after /tmp/check /tmp/apt.log /tmp/autopkgtests \
        /tmp/purged /tmp/removed '$out'"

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
# The README's removal: apt-get purge and autoremove --purge leave exactly the fresh root's
# packages, none of them half removed; remove and autoremove leave configuration behind (rc).
if grep -v '^ii ' "$out/purged" >&2 || ! diff <(sort "$out/before") <(cut -c4- "$out/purged" | sort) >&2; then
    echo "install check: purge and autoremove --purge did not leave the fresh root's packages" >&2
    exit 1
fi
left=$(grep -c '^rc ' "$out/removed" || true)
echo "removal: purge + autoremove --purge leaves the $(wc -l < "$out/before") packages of the fresh root; remove + autoremove leaves $left in state rc"
if ((left == 0)); then
    echo "install check: remove + autoremove left no package in state rc; the README says it does" >&2
    exit 1
fi
echo "install check: passed"
