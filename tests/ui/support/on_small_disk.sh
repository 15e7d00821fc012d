#!/usr/bin/env bash
# Runs a command with ZENTRAVIK_SMALL_DISK naming an empty 1 MB file system of its own, for the
# tests of a save onto a full disk. As root the file system is mounted directly; otherwise in a
# user namespace where the system allows one. Where neither is possible, the run is skipped
# (exit 77).
set -euo pipefail
if [[ $EUID -ne 0 ]]; then
    if [[ -z ${ZENTRAVIK_IN_NAMESPACE:-} ]] && command -v unshare >/dev/null &&
        unshare --user --map-root-user --mount true 2>/dev/null; then
        ZENTRAVIK_IN_NAMESPACE=1 exec unshare --user --map-root-user --mount "$0" "$@"
    fi
    if [[ -z ${ZENTRAVIK_IN_NAMESPACE:-} ]]; then
        echo "нет права смонтировать маленькую файловую систему: проверка пропущена" >&2
        exit 77
    fi
fi
disk=$(mktemp -d)
cleanup() {
    umount "$disk" 2>/dev/null || true
    rmdir "$disk"
}
trap cleanup EXIT
if ! mount -t tmpfs -o size=1m tmpfs "$disk"; then
    echo "tmpfs не смонтирована: проверка пропущена" >&2
    exit 77
fi
status=0
ZENTRAVIK_SMALL_DISK=$disk "$@" || status=$?
exit "$status"
