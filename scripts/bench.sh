#!/usr/bin/env bash
# Builds the program and the benchmark in build/bench and runs it: the program against a plain Qt
# Widgets baseline of its shape, in alternating pairs on a private Xvfb session with openbox. A
# benchmark, not a test: CI does not run it. Options go to tessary_bench, for example
#   bash scripts/bench.sh --program /path/to/other/build/app/tessary --pairs 6
# (`--help` lists them). JOBS sets the build's parallel jobs (4).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --bench
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARY_BENCH=ON \
  "${launcher[@]}" >/dev/null
cmake --build build/bench -j"${JOBS:-4}" --target tessary_bench >/dev/null
exec build/bench/bench/tessary_bench "$@"
