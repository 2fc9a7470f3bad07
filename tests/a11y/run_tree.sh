#!/usr/bin/env bash
# Runs the accessibility tree check on a virtual display of its own (Xvfb, with openbox) inside a
# private D-Bus session, where the accessibility bus starts on demand. Exits 77, which CTest counts
# as skipped, when a tool is missing. Usage: run_tree.sh path/to/tessary
set -euo pipefail
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"

skip() {
  echo "SKIP: $1"
  exit 77
}
for tool in Xvfb openbox xdotool dbus-run-session; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || skip "at-spi2-core is not installed"
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip "python3-pyatspi is not installed"

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- /usr/bin/python3 "$here/notebook_tree.py" "$program"
