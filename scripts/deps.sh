#!/usr/bin/env bash
# Installs the Debian packages Tessary needs to build and test, when any is missing: as root
# directly, otherwise through sudo, otherwise by printing the one apt-get line to run.
set -euo pipefail

packages=(cmake g++ ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev)
# A faster linker for the many test programs.
packages+=(mold)
# tessary-cards: its command line, JSON, its manual page; the test that reads its vCards back.
packages+=(libcli11-dev nlohmann-json3-dev scdoc python3-vobject)
# The Qt driver's icon (SVG) and Wayland desktops.
packages+=(libqt6svg6 qt6-wayland)
# The manual page, and checking an installation: launcher entry, catalogue entry, page, MIME type.
packages+=(scdoc desktop-file-utils appstream man-db groff shared-mime-info)
# The accessibility tree check: a virtual display and a window manager, a private D-Bus session
# with the accessibility bus, a screen reader's library that reads it, and the user's keys.
packages+=(xvfb openbox xdotool dbus at-spi2-core python3-pyatspi)
# The screenshots: a virtual display, a window manager for the title bars, a user's keys, and
# GTK's dark theme through Qt's GTK platform theme.
[ "${1:-}" = "--gui" ] && packages+=(xvfb xauth x11-apps x11-utils imagemagick openbox xdotool python3
                                     qt6-gtk-platformtheme)
# The benchmark: a virtual display and a window manager, XTEST for its keys, DAMAGE for the end of
# each action, and Xlib's XCB connection for the server's resource mask.
[ "${1:-}" = "--bench" ] && packages+=(xvfb openbox libx11-dev libx11-xcb-dev libxtst-dev libxdamage-dev)
# The ASan build and the fuzz targets built in it: clang and its libFuzzer and sanitizer runtimes.
case "${1:-}" in --asan | --fuzz) packages+=(clang-14 libclang-rt-14-dev) ;; esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sh -c "$line"
elif command -v sudo >/dev/null 2>&1; then
  sudo sh -c "$line"
else
  echo "Tessary needs these packages; run as root:" >&2
  echo "  $line" >&2
  exit 1
fi
