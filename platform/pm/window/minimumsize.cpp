/*
 * Carries a control's stated minimum up to the frame that holds it. SetMinimumSize stores the
 * value and finds the frame two levels up, then UpdateFrameMinimum works out the frame's own
 * minimum from all the client's children and enlarges the frame if needed.
 */
#include "platform/pm/window/minimumsize.h"

#include <algorithm>

#include "platform/driver/driver.h"
#include "platform/pm/system/system.h"
#include "platform/pm/window/framewindow.h"
#include "platform/pm/window/windowstate.h"

namespace pm {

namespace {

// The frame whose client is the window's parent; NULLHANDLE when there is none.
HWND FrameAbove(const Window& w) {
  // Reads the window table without locking, so the caller must hold Sys().mutex.
  const Window* client = Sys().find(w.parent);
  if (client == nullptr || client->id != FID_CLIENT) return NULLHANDLE;
  const Window* frame = Sys().find(client->parent);
  return frame != nullptr && frame->isFrame() ? frame->handle : NULLHANDLE;
}

void UpdateFrameMinimum(HWND frame) {
  // Taken before the lock because FrameInsetsOf locks for itself.
  const FrameInsets in = FrameInsetsOf(frame, CurrentDriver().frameMetrics());
  Lock lock(Sys().mutex);
  Window* w = Sys().find(frame);
  const Window* client = w != nullptr ? Sys().find(ClientOf(frame)) : nullptr;
  if (client == nullptr) return;
  POINTL inside{0, 0};
  for (HWND child : client->children)
    if (const Window* c = Sys().find(child)) {
      inside.x = std::max(inside.x, c->minCx);
      inside.y = std::max(inside.y, c->minCy);
    }
  // The title row's squares compete with the content for width: side borders of 4 and squares of
  // 60 give 208 for content 200 wide, but 68 for content 40 wide.
  const LONG minCx = in.left + in.right + std::max(inside.x, in.titleRowCx);
  const LONG minCy = in.top + in.bottom + inside.y;
  if (w->minCx == minCx && w->minCy == minCy) return;
  w->minCx = minCx;
  w->minCy = minCy;
  Sys().notify(frame, kChangeGeometry);
  if ((w->style & (WS_MINIMIZED | WS_MAXIMIZED)) || (w->cx >= minCx && w->cy >= minCy)) return;
  // Passes the current size; the minimum stored above is what raises it, so it must be set first.
  SetWindowPosLocked(lock, frame, NULLHANDLE, 0, 0, w->cx, w->cy, SWP_SIZE);
}

}  // namespace

void SetMinimumSize(HWND hwnd, LONG cx, LONG cy) {
  HWND frame = NULLHANDLE;
  {
    Lock lock(Sys().mutex);
    Window* w = Sys().find(hwnd);
    if (w == nullptr) return;
    w->minCx = std::max<LONG>(cx, 0);
    w->minCy = std::max<LONG>(cy, 0);
    frame = FrameAbove(*w);
  }
  if (frame != NULLHANDLE) UpdateFrameMinimum(frame);
}

POINTL MinimumSizeOf(HWND hwnd) {
  Lock lock(Sys().mutex);
  const Window* w = Sys().find(hwnd);
  return w != nullptr ? POINTL{w->minCx, w->minCy} : POINTL{0, 0};
}

}  // namespace pm
