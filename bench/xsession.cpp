/*
 * Brings up Xvfb and then openbox, waiting for each by polling: first until the server accepts a
 * connection, then until openbox has announced itself on the root window. Start returns a session
 * only when both have happened; otherwise the half-built one is destroyed on return, which also
 * closes a display already opened.
 */
#include "xsession.h"

#include <X11/Xatom.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

constexpr auto kStep = std::chrono::milliseconds(50);
// 100 steps of 50 ms limit each wait to about five seconds of sleep.
constexpr int kSteps = 100;

Display* Connect(const std::string& name, Process& server) {
  // A server that has ended stops the wait at once, and Start can go on to the next number.
  for (int i = 0; i < kSteps && server.running(); ++i) {
    if (Display* display = XOpenDisplay(name.c_str())) return display;
    std::this_thread::sleep_for(kStep);
  }
  return nullptr;
}

// The window openbox names in _NET_SUPPORTING_WM_CHECK once it manages the screen, or 0.
Window WindowManagerCheck(Display* display) {
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window found = 0;
  // A missing property, or one of another type, comes back with a count of 0, so found stays 0.
  if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && count == 1)
    found = *reinterpret_cast<Window*>(data);
  if (data != nullptr) XFree(data);
  return found;
}

}  // namespace

std::unique_ptr<XSession> XSession::Start(int firstDisplay, const std::string& logFolder) {
  std::unique_ptr<XSession> session(new XSession);
  for (int n = firstDisplay; n <= firstDisplay + 20 && session->display_ == nullptr; ++n) {
    const std::string number = std::to_string(n);
    if (std::filesystem::exists("/tmp/.X" + number + "-lock") ||
        std::filesystem::exists("/tmp/.X11-unix/X" + number))
      continue;
    session->name_ = ":" + number;
    // Assigning here also destroys the Process left from a number that failed.
    session->server_ = std::make_unique<Process>(
        "/usr/bin/Xvfb",
        std::vector<std::string>{session->name_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                                 "-noreset"},
        std::vector<std::string>{}, logFolder + "/xvfb.log");
    session->display_ = Connect(session->name_, *session->server_);
  }
  if (session->display_ == nullptr) return nullptr;
  session->windowManager_ = std::make_unique<Process>(
      "/usr/bin/openbox", std::vector<std::string>{"--sm-disable"},
      std::vector<std::string>{"DISPLAY=" + session->name_}, logFolder + "/openbox.log");
  for (int i = 0; i < kSteps && session->wmWindow_ == 0; ++i) {
    std::this_thread::sleep_for(kStep);
    session->wmWindow_ = WindowManagerCheck(session->display_);
  }
  if (session->wmWindow_ == 0) return nullptr;
  return session;
}

// The connection is closed while the server's Process still exists; the members go afterwards in
// reverse order of declaration, openbox before Xvfb.
XSession::~XSession() {
  if (display_ != nullptr) XCloseDisplay(display_);
}
