#!/usr/bin/env bash
# Builds the fuzz targets and runs each for SECONDS (default 60) with WORKERS processes (default
# 1, at most 2 on a shared machine), starting from the seeds in fuzz/corpus and what earlier runs found in build/fuzz/corpus.
# Prints each target's executions and coverage; fails when a target finds a fault (the input is
# kept in build/fuzz/crashes).
#   bash scripts/fuzz.sh [SECONDS] [WORKERS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
workers="${2:-1}"
bash scripts/deps.sh --fuzz
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz "${launcher[@]}" >/dev/null
cmake --build --preset fuzz -j"$(nproc --ignore=1)"

mkdir -p build/fuzz/crashes
for target in cardfile profile helplibrary; do
  corpus="build/fuzz/corpus/$target"
  log="build/fuzz/$target.log"
  mkdir -p "$corpus"
  parallel=()
  [ "$workers" -gt 1 ] && parallel=(-fork="$workers")
  # Standard output is closed to the target: the card table's trace lines would only slow it.
  if ! build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" "${parallel[@]}" \
      -close_fd_mask=1 -artifact_prefix=build/fuzz/crashes/"$target"- \
      "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz_$target found a fault; see $log" >&2
    exit 1
  fi
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  runs=$(sed -E 's/^#([0-9]+).*/\1/' <<<"$last")
  cov=$(grep -o -E 'cov: [0-9]+' <<<"$last" | awk '{ print $2 }')
  printf 'fuzz_%-12s %10s executions in %ss, coverage %s, corpus %s inputs\n' \
    "$target" "$runs" "$seconds" "${cov:-?}" "$(find "$corpus" -type f | wc -l)"
done
