#pragma once
// Watches, through the X DAMAGE extension, every top-level window the program under measure
// creates, and tells when their pixels changed: the first change after a mark, and the last one
// before the windows stay still for a quiet period.

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <optional>

using Clock = std::chrono::steady_clock;

class DamageWatch {
 public:
  // Watches the windows that clients other than this connection and the window manager (whose
  // check window is given) create on the root window from now on.
  DamageWatch(Display* display, Window windowManagerWindow);
  DamageWatch(const DamageWatch&) = delete;
  DamageWatch& operator=(const DamageWatch&) = delete;

  bool available() const { return eventBase_ >= 0; }
  // Reads what the server has sent so far, then starts a measurement at the time returned; the
  // label names it in the trace.
  Clock::time_point mark(const char* label);
  // The first change after the mark, waiting until the deadline.
  std::optional<Clock::time_point> first(Clock::time_point deadline);
  // The last change after the mark once none came for `quiet`; nullopt when none came, or the
  // windows never stayed still, before the deadline.
  std::optional<Clock::time_point> settle(std::chrono::milliseconds quiet,
                                          Clock::time_point deadline);
  // Reads and handles the server's events until then.
  void readUntil(Clock::time_point until);
  // Writes each change (time since the mark, window, rectangle) to `trace`; null for none.
  void trace(std::FILE* trace) { trace_ = trace; }
  // The first window drawn into since the last mark before it was drawn, or 0.
  Window firstDrawn() const { return firstWindow_; }

 private:
  void handle(XEvent& event);
  bool watched(Window window) const;

  Display* display_;
  Window root_;
  int eventBase_ = -1;
  XID clientMask_;
  XID ownClient_;
  XID windowManagerClient_;
  std::optional<Clock::time_point> first_;
  std::optional<Clock::time_point> last_;
  Window firstWindow_ = 0;
  Clock::time_point mark_;
  std::FILE* trace_ = nullptr;
};
