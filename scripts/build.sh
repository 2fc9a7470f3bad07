#!/usr/bin/env bash
# Configures and builds one CMake preset (default: "default"), with any further CMake arguments,
# through ccache where it is installed; ccache cannot cache compiles that use precompiled
# headers, so those are off then.
#   bash scripts/build.sh [PRESET [CMAKE-ARGUMENT]...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
[ $# -gt 0 ] && shift
cache=(-DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_DISABLE_PRECOMPILE_HEADERS=OFF)
if command -v ccache >/dev/null && [ -z "${CCACHE_DISABLE:-}" ]; then
  cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON)
fi
cmake --preset "$preset" "${cache[@]}" "$@" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
