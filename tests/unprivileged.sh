#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test program of a finished build once more as a user whom file permissions bind, so
# that the cases made with permissions (a table or uso.txt after chmod 000, a read-only folder to
# save into) really run: root reads and writes through them, and there they skip. Run as root,
# the tests run as `nobody`; run by anyone else, as that user. They get a fresh home, XDG folders
# and TMPDIR of their own and need no write access to the build or the source tree. A failure, a
# crash, or any test that skips fails the run.
#   unprivileged.sh <folder of the test programs>
set -euo pipefail
bin=$(realpath "$1")
source_tree=$(realpath "$(dirname "$0")/..")
# Each program runs split in this many parts at once (GoogleTest's sharding).
shards=4
jobs=$(nproc)
# Only a hung test comes near this; it ends that part of the run.
part_timeout=600

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

programs=()
for program in "$bin"/test_*; do
    [ -f "$program" ] && [ -x "$program" ] && programs+=("$program")
done
[ ${#programs[@]} -gt 0 ] || fail "no test programs in $bin (build the dev preset first)"

as=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || fail "setpriv (util-linux) is missing: cannot leave root"
    uid=$(id -u nobody 2>/dev/null) || fail "there is no user nobody to run the tests as"
    gid=$(id -g nobody)
    [ "$uid" -ne 0 ] || fail "the user nobody is root here"
    user=nobody
    as=(setpriv --reuid="$uid" --regid="$gid" --clear-groups --inh-caps=-all --no-new-privs)
else
    uid=$(id -u)
    gid=$(id -g)
    user=$(id -un)
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/sorvelia-unprivileged.XXXXXX")
cleanup() {
    # A test that stopped half-way may leave a folder without write permission behind.
    chmod -R u+rwX "$scratch" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$scratch/home/.config" "$scratch/home/.local/share" "$scratch/home/.cache" \
    "$scratch/tmp" "$scratch/runtime" "$scratch/logs"
chmod 755 "$scratch"
chmod 700 "$scratch/runtime"
if [ ${#as[@]} -gt 0 ]; then
    chown -R "$uid:$gid" "$scratch/home" "$scratch/tmp" "$scratch/runtime"
fi

# The test programs read their fixtures and tables from the source tree and the build tree by
# absolute paths: the user must be able to reach both.
unreachable() {
    local path=$1 prefix=
    local parts
    IFS=/ read -ra parts <<<"${path#/}"
    for part in "" "${parts[@]}"; do
        prefix=${prefix%/}/$part
        if ! "${as[@]}" test -x "$prefix" -a -r "$prefix"; then
            echo "$prefix"
            return
        fi
    done
}
for needed in "$source_tree" "$bin" "$scratch/home" "$scratch/tmp"; do
    if ! "${as[@]}" test -d "$needed" -a -r "$needed" -a -x "$needed"; then
        blocked=$(unreachable "$needed")
        fail "$user cannot reach $needed: $user may not open ${blocked:-$needed} (mode" \
            "$(stat -c %A "${blocked:-$needed}")). Put the project where others may read it" \
            "(a clone under /tmp), or let them pass: chmod o+rx ${blocked:-$needed}"
    fi
done
"${as[@]}" test -w "$scratch/home" -a -w "$scratch/tmp" || fail "$user cannot write $scratch"

environment=(PATH="$PATH" HOME="$scratch/home" TMPDIR="$scratch/tmp"
             XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
             XDG_CACHE_HOME="$scratch/home/.cache" XDG_RUNTIME_DIR="$scratch/runtime"
             QT_QPA_PLATFORM=offscreen GTEST_TOTAL_SHARDS="$shards" GTEST_COLOR=no)
for name in LANG LC_ALL; do
    [ -n "${!name:-}" ] && environment+=("$name=${!name}")
done

run_part() {
    local program=$1 shard=$2
    local log
    log="$scratch/logs/$(basename "$program").$shard"
    local status=0
    timeout "$part_timeout" "${as[@]}" env -i "${environment[@]}" GTEST_SHARD_INDEX="$shard" \
        "$program" >"$log" 2>&1 </dev/null || status=$?
    echo "$status" >"$log.status"
}

echo "== the tests of $bin as $user (uid $uid), $shards parts per program"
running=0
for program in "${programs[@]}"; do
    for ((shard = 0; shard < shards; shard++)); do
        run_part "$program" "$shard" &
        running=$((running + 1))
        if [ "$running" -ge "$jobs" ]; then
            wait -n || true
            running=$((running - 1))
        fi
    done
done
wait

failed=0
skipped=()
total=0
for program in "${programs[@]}"; do
    name=$(basename "$program")
    ran=0
    for ((shard = 0; shard < shards; shard++)); do
        log="$scratch/logs/$name.$shard"
        status=$(cat "$log.status")
        count=$(sed -nE 's/^\[==========\] ([0-9]+) tests? from .* ran\..*/\1/p' "$log")
        ran=$((ran + ${count:-0}))
        while read -r test; do
            skipped+=("$name: $test")
        done < <(sed -nE 's/^\[  SKIPPED \] ([^ ]+) \([0-9]+ ms\)$/\1/p' "$log")
        if [ "$status" -ne 0 ]; then
            failed=1
            why="status $status"
            [ "$status" -eq 124 ] && why="no end after ${part_timeout}s"
            echo "-- $name, part $((shard + 1)) of $shards, ended with $why"
            mapfile -t failures < <(sed -nE 's/^\[  FAILED  \] ([^ ]+) \([0-9]+ ms\)$/\1/p' "$log" \
                | sort -u)
            if [ ${#failures[@]} -gt 0 ]; then
                for test in "${failures[@]}"; do
                    sed -n "/^\[ RUN      \] ${test//\//\\/}\$/,/^\[  FAILED  \] ${test//\//\\/} /p" \
                        "$log"
                done
            else
                tail -n 40 "$log"
            fi
        fi
    done
    total=$((total + ran))
    echo "$name: $ran tests"
done

if [ ${#skipped[@]} -gt 0 ]; then
    echo "-- tests that skipped as $user:"
    printf '   %s\n' "${skipped[@]}"
fi
[ "$failed" -eq 0 ] || fail "tests failed as $user"
[ ${#skipped[@]} -eq 0 ] || fail "${#skipped[@]} tests skipped as $user: here they must run"
echo "all $total tests passed as $user, none skipped"
