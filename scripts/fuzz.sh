#!/usr/bin/env bash
# Builds the fuzz targets in the asan preset's tree, where CI's ASan stage has built them already,
# and runs each for SECONDS (default 60) with WORKERS processes (default
# 1, at most 2 on a shared machine), starting from the seeds in fuzz/corpus and what earlier runs
# found in build/fuzz/corpus; as many targets run at once as the cores hold their workers.
# Prints each target's executions and coverage; fails when a target finds a fault (the input is
# kept in build/fuzz/crashes).
#   bash scripts/fuzz.sh [SECONDS] [WORKERS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
workers="${2:-1}"
bash scripts/deps.sh --fuzz
bash scripts/build.sh asan-fuzz

targets=(cardfile profile helplibrary)
mkdir -p build/fuzz/crashes
parallel=()
[ "$workers" -gt 1 ] && parallel=(-fork="$workers")
# Standard output is closed to the target: the card table's trace lines would only slow it.
fuzz() {
  mkdir -p "build/fuzz/corpus/$1"
  build/asan/fuzz/fuzz_"$1" -max_total_time="$seconds" "${parallel[@]}" -close_fd_mask=1 \
    -artifact_prefix=build/fuzz/crashes/"$1"- "build/fuzz/corpus/$1" "fuzz/corpus/$1" \
    >"build/fuzz/$1.log" 2>&1
}
at_once=$(($(nproc) / workers))
[ "$at_once" -ge 1 ] || at_once=1
declare -A running=() failed=()
reap() {
  local pid rc=0
  wait -n -p pid || rc=$?
  [ "$rc" -eq 0 ] || failed[${running[$pid]}]=1
  unset "running[$pid]"
}
for target in "${targets[@]}"; do
  [ ${#running[@]} -lt "$at_once" ] || reap
  fuzz "$target" &
  running[$!]=$target
done
while [ ${#running[@]} -gt 0 ]; do reap; done

for target in "${targets[@]}"; do
  log="build/fuzz/$target.log"
  if [ -n "${failed[$target]:-}" ]; then
    tail -n 40 "$log" >&2
    echo "fuzz_$target found a fault; see $log" >&2
    continue
  fi
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  runs=$(sed -E 's/^#([0-9]+).*/\1/' <<<"$last")
  cov=$(grep -o -E 'cov: [0-9]+' <<<"$last" | awk '{ print $2 }')
  printf 'fuzz_%-12s %10s executions in %ss, coverage %s, corpus %s inputs\n' \
    "$target" "$runs" "$seconds" "${cov:-?}" "$(find "build/fuzz/corpus/$target" -type f | wc -l)"
done
[ ${#failed[@]} -eq 0 ]
