/*
 * Turns the X server's window and damage events into two times, the first and the last change
 * since a mark. The constructor subscribes to window creation on the root; each new top-level
 * window of a watched client gets a damage object, and handle() stamps its notices with the local
 * clock. Events are handled only inside readUntil, which mark, first and settle call. A
 * measurement is therefore mark, then the input, then first or settle.
 */
#include "damagewatch.h"

#include <X11/Xlib-xcb.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>

namespace {

// A window may be gone by the time its damage is asked for, or its damage object when it is
// freed; those errors are expected and harmless, so none ends the benchmark.
int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

DamageWatch::DamageWatch(Display* display, Window windowManagerWindow)
    : display_(display), root_(DefaultRootWindow(display)) {
  XSetErrorHandler(IgnoreError);
  int errorBase = 0;
  if (!XDamageQueryExtension(display_, &eventBase_, &errorBase)) eventBase_ = -1;
  // The bits of an identifier above the server's resource mask tell which client made it; Xlib
  // keeps the mask private, its XCB connection shows it.
  const xcb_setup_t* setup = xcb_get_setup(XGetXCBConnection(display_));
  // With a resource mask of 0x1fffff, window 0x2400007 belongs to client 0x2400000.
  clientMask_ = ~static_cast<XID>(setup->resource_id_mask);
  ownClient_ = setup->resource_id_base & clientMask_;
  windowManagerClient_ = windowManagerWindow & clientMask_;
  XSelectInput(display_, root_, SubstructureNotifyMask);
  XSync(display_, False);
}

bool DamageWatch::watched(Window window) const {
  XID client = window & clientMask_;
  return client != ownClient_ && client != windowManagerClient_;
}

void DamageWatch::handle(XEvent& event) {
  if (event.type == CreateNotify) {
    const XCreateWindowEvent& created = event.xcreatewindow;
    // Raw rectangles are reported for every drawing, so no accumulated damage has to be subtracted
    // to hear of the next one.
    if (created.parent == root_ && watched(created.window))
      XDamageCreate(display_, created.window, XDamageReportRawRectangles);
    return;
  }
  if (event.type != eventBase_ + XDamageNotify) return;
  auto now = Clock::now();
  const auto& damage = reinterpret_cast<XDamageNotifyEvent&>(event);
  if (!first_) {
    first_ = now;
    firstWindow_ = damage.drawable;
  }
  if (trace_ != nullptr)
    std::fprintf(trace_, "  damage %+9.1f ms  window 0x%lx  %dx%d+%d+%d\n",
                 std::chrono::duration<double, std::milli>(now - mark_).count(), damage.drawable,
                 damage.area.width, damage.area.height, damage.area.x, damage.area.y);
  last_ = now;
}

void DamageWatch::readUntil(Clock::time_point until) {
  for (;;) {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      handle(event);
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    // The cast drops fractions of a millisecond, so this can return slightly early; settle checks
    // the clock again for that reason.
    if (left.count() <= 0) return;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(std::max<long long>(1, left.count())));
  }
}

Clock::time_point DamageWatch::mark(const char* label) {
  // The round trip brings in damage already reported, and handling it before the reset keeps it
  // out of the new measurement.
  XSync(display_, False);
  readUntil(Clock::now());
  first_.reset();
  last_.reset();
  firstWindow_ = 0;
  mark_ = Clock::now();
  if (trace_ != nullptr) std::fprintf(trace_, "%s\n", label);
  return mark_;
}

std::optional<Clock::time_point> DamageWatch::first(Clock::time_point deadline) {
  while (!first_ && Clock::now() < deadline)
    readUntil(std::min(deadline, Clock::now() + std::chrono::milliseconds(20)));
  return first_;
}

std::optional<Clock::time_point> DamageWatch::settle(std::chrono::milliseconds quiet,
                                                     Clock::time_point deadline) {
  if (!first(deadline)) return std::nullopt;
  for (;;) {
    // With quiet at 200 ms and the last change at 350 ms, the wait runs to 550; a change at 500
    // moves it to 700, and a deadline of 600 then gives nullopt.
    Clock::time_point stillUntil = *last_ + quiet;
    if (stillUntil > deadline) return std::nullopt;
    readUntil(stillUntil);
    if (*last_ + quiet <= Clock::now()) return last_;
  }
}
