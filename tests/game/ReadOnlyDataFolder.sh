#!/usr/bin/env bash
# A data folder that cannot be written, both with saves in it and empty: the game logs that it cannot save, plays on
# as it would on a writable folder, and leaves the old saves as they were.
#   tests/game/ReadOnlyDataFolder.sh PLAYTEST
# The folder is made read-only by its permissions, or, for root, whom permissions do not stop, by a read-only mount in
# a mount namespace of its own. Exit code 77 means that neither can be had here.
set -euo pipefail
playtest=$(realpath "$1")

if [ "${2:-}" != --inside ] && [ "$(id -u)" = 0 ]; then
    if ! unshare -m true 2>/dev/null; then
        echo "skipped: running as root without a mount namespace, so no folder can be made read-only"
        exit 77
    fi
    exec unshare -m "$0" "$playtest" --inside
fi

scratch=$(mktemp -d)
trap 'umount "$scratch/saved" "$scratch/empty" 2>/dev/null || true; chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
fail() {
    echo "FAILED: $*"
    exit 1
}
lock() {
    if [ "$(id -u)" = 0 ]; then
        mount --bind "$1" "$1" && mount -o remount,bind,ro "$1"
    else
        chmod -R a-w "$1"
    fi
    ! touch "$1/probe" 2>/dev/null || fail "$1 can still be written"
}
play() {
    printf 'play cities 1\nfocus off\nfocus on\nplay 20\nstate\n' | "$playtest" --data-dir "$1" - 2>"$1.log" |
        sed 's/"objects":[0-9]*,//'
}

# Saves from the middle of the first city, and a writable copy that shows how the game goes on from them.
mkdir "$scratch/saved" "$scratch/empty"
printf 'play 40\nfocus off\n' | "$playtest" --data-dir "$scratch/saved" - >/dev/null 2>&1
[ -f "$scratch/saved/Archive/CommonData.txt" ] || fail "the first run saved nothing"
cp -r "$scratch/saved" "$scratch/copy"
expected=$(play "$scratch/copy")
(cd "$scratch/saved" && find . -type f -exec md5sum {} + | sort) >"$scratch/before"

lock "$scratch/saved"
got=$(play "$scratch/saved") || fail "the game stopped on a read-only folder: $(tail -3 "$scratch/saved.log")"
[ "$got" = "$expected" ] || fail "on a read-only folder the game went otherwise:
  read-only: $got
  writable:  $expected"
grep -q "Cannot save Archive/CommonData.txt" "$scratch/saved.log" || fail "no error was logged"
(cd "$scratch/saved" && find . -type f -exec md5sum {} + | sort) | cmp -s - "$scratch/before" ||
    fail "the old saves were changed"

lock "$scratch/empty"
got=$(play "$scratch/empty") || fail "a fresh game stopped on a read-only folder: $(tail -3 "$scratch/empty.log")"
grep -q '"city":2' <<<"$got" || fail "a fresh game on a read-only folder did not finish its first city: $got"
[ -z "$(ls -A "$scratch/empty")" ] || fail "something was written to the read-only folder"
echo "passed"
