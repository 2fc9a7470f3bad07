#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Tessary and starts it; arguments go to the program as
# given, so a relative card file name means a file in the folder the script is run from.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" default
exec "$root/build/default/app/tessary" "$@"
