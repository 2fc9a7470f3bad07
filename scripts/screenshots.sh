#!/usr/bin/env bash
# Runs Tessary under a virtual X display (Xvfb, with the openbox window manager for the title
# bars) on a sample deck, works it with xdotool as a user would, and saves screenshots in
# docs/screenshots/. Usage: bash scripts/screenshots.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
if [ -z "${1:-}" ]; then
  bash scripts/deps.sh --gui
  bash scripts/build.sh default
fi
out=docs/screenshots
mkdir -p "$out"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

python3 scripts/sampledeck.py "$work/deck.tcf"

n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
export DISPLAY=":$n" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
fi

# Starts the program on the sample deck (with any environment given) and places its window.
start() {
  env "$@" "$build/app/tessary" "$work/deck.tcf" >/dev/null 2>&1 &
  pids+=($!)
  main="$(xdotool search --sync --name '^Tessary - ')"
  xdotool windowmove --sync "$main" 24 24
  xdotool windowsize --sync "$main" 460 360
  xdotool windowactivate --sync "$main" 2>/dev/null || true
}
start

# A picture of the screen's top-left part, where the windows are.
shot() {
  sleep 0.8
  import -window root -crop "${2:-760x560}+0+0" +repage "$out/$1.png"
  echo "saved $out/$1.png"
}
key() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
# The window with that title (waiting up to ten seconds for it), or nothing.
window() { timeout 10 xdotool search --sync --name "$1" 2>/dev/null | head -1; }
# Closes a window by its title bar's close button, as the user does.
closewindow() {
  local w
  w="$(window "$1")"
  [ -n "$w" ] || return 0
  xdotool windowactivate --sync "$w" 2>/dev/null || true
  key alt+F4
}

key alt+Next alt+Next          # two pages on: over the divider of B to Baker
shot main

key alt+n                      # New Card, the command in the menu bar
window '^New Card$' >/dev/null
xdotool type --delay 40 "Evans"
key Tab
xdotool type --delay 40 "Nora Evans"
shot newcard 820x620
closewindow '^New Card$'       # the dialog's close button hides it

xdotool windowactivate --sync "$main" 2>/dev/null || true
key F10 Right Right Right Right Right Return   # the bar's Find: its Alt+F is File's, which comes first
if [ -n "$(window '^Find Card$')" ]; then
  xdotool type --delay 40 "Oak"
  key Return
  shot find 820x560
  closewindow '^Find Card$'
fi

xdotool windowactivate --sync "$main" 2>/dev/null || true
key alt+e                      # the Edit menu, its items enabled as the notes allow
shot editmenu
key Escape

key alt+o c                    # Options, Colors...
window '^Configure Colors$' >/dev/null
shot colours
closewindow '^Configure Colors$'

xdotool windowactivate --sync "$main" 2>/dev/null || true
key alt+h g                    # Help, General help
window '^Tessary Help$' >/dev/null
shot help 1024x768
closewindow '^Tessary Help$'

xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool mousemove --window "$main" 200 200 click 1
key ctrl+End
xdotool type --delay 40 " (new address)"
key alt+F4                     # close: the notes were changed, so the program asks
shot question
key n

# Under a dark desktop theme (GTK's Adwaita dark through Qt's GTK platform theme): the menus and
# dialogs follow it, the cards keep the colours chosen for them.
sleep 1
start QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
key alt+Next alt+Next
key alt+n
window '^New Card$' >/dev/null
xdotool type --delay 40 "Evans"
shot dark 820x620
closewindow '^New Card$'
xdotool windowactivate --sync "$main" 2>/dev/null || true
key alt+F4
