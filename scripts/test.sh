#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Tessary and runs its tests through CTest.
# With a preset name (asan, tsan) the suite runs under that build's sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
deps=()
[ "$preset" = asan ] && deps=(--asan)
bash scripts/deps.sh "${deps[@]}"
bash scripts/build.sh "$preset"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset"
