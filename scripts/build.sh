#!/usr/bin/env bash
# Configures and builds one CMake preset (default: "default"), with any further CMake arguments,
# through ccache where it is installed; ccache cannot cache compiles that use precompiled
# headers, so those are off then. A build preset named PRESET-PART builds part of PRESET's tree.
#   bash scripts/build.sh [PRESET[-PART] [CMAKE-ARGUMENT]...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
[ $# -gt 0 ] && shift
configure="${preset%%-*}"
cache=(-DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_DISABLE_PRECOMPILE_HEADERS=OFF)
if command -v ccache >/dev/null && [ -z "${CCACHE_DISABLE:-}" ]; then
  cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON)
fi
cmake --preset "$configure" "${cache[@]}" "$@" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
