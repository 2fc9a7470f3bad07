/*
 * Tests for a display by opening and at once closing a socket connection to its server.
 * DisplayAvailable() settles the platform and display names, with explicit choices going before
 * the environment, then tries Wayland and X11 as far as the platform admits them. One success is
 * enough, and a reason is written only on failure.
 */
#include "platform/qt/displayprobe.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace pm::qt {

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool CanConnect(const std::string& path, bool abstract) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // An abstract name starts with a zero byte, which the zeroed address already holds, so the name
  // is copied one place further on.
  std::size_t offset = abstract ? 1 : 0;
  // A name that would fill or overrun sun_path is refused before the copy.
  if (path.size() + offset >= sizeof(addr.sun_path)) {
    close(fd);
    return false;
  }
  std::memcpy(addr.sun_path + offset, path.data(), path.size());
  // The length covers only the bytes in use. In an abstract name, trailing zeros would count as
  // part of the name and no listener would match.
  auto len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0;
  close(fd);
  return ok;
}

// A local X display (":N" or ":N.S") listens on /tmp/.X11-unix/XN, often also in the abstract
// namespace; a display on another host is taken on trust.
bool X11Reachable(const std::string& display) {
  std::string_view d = display;
  // Four characters go and the colon stays: "unix:0" becomes ":0".
  if (d.starts_with("unix:")) d.remove_prefix(4);
  if (!d.starts_with(':')) return true;
  // Keeps the digits between the colon and the dot: in ":10.2" the dot is at 3, so two characters
  // from position 1 give "10".
  std::string number(d.substr(1, d.find('.') == std::string_view::npos ? d.npos : d.find('.') - 1));
  std::string path = "/tmp/.X11-unix/X" + number;
  return CanConnect(path, true) || CanConnect(path, false);
}

bool WaylandReachable(const std::string& display) {
  // An absolute path names the socket itself; any other name is looked up in the runtime directory
  // and fails without one.
  if (display.starts_with('/')) return CanConnect(display, false);
  std::string runtime = Env("XDG_RUNTIME_DIR");
  return !runtime.empty() && CanConnect(runtime + "/" + display, false);
}

}  // namespace

bool DisplayAvailable(std::string& reason, const DisplayChoice& choice) {
  const std::string platform = choice.platform.empty() ? Env("QT_QPA_PLATFORM") : choice.platform;
  if (!platform.empty() && !platform.starts_with("xcb") && !platform.starts_with("wayland"))
    return true;  // offscreen, vnc ...: Qt's own concern
  std::string wayland = Env("WAYLAND_DISPLAY");
  const std::string x11 = choice.x11Display.empty() ? Env("DISPLAY") : choice.x11Display;
  // An empty platform leaves both kinds open, while a named one leaves only its own.
  bool wantWayland = platform.empty() || platform.starts_with("wayland");
  bool wantX11 = platform.empty() || platform.starts_with("xcb");
  if (wantWayland && !wayland.empty() && WaylandReachable(wayland)) return true;
  if (wantX11 && !x11.empty() && X11Reachable(x11)) return true;
  if (x11.empty() && wayland.empty())
    reason = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
  else if (!x11.empty())
    reason = "cannot connect to display " + x11;
  else
    reason = "cannot connect to Wayland display " + wayland;
  return false;
}

}  // namespace pm::qt
