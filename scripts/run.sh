#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Tessary and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh default
exec ./build/default/app/tessary "$@"
