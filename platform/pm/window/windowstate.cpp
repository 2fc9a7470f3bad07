/*
 * Changes and reports a window's position, order, visibility, enabled state and focus. The Win
 * calls take the system lock and mostly forward to the Locked functions, which update the record
 * first, notify the system of the change and only then send messages. SetWindowPosLocked ties the
 * parts together, calling ShowLocked and SetFocusLocked as its flags ask. A message may destroy
 * the window, so after a send the code works from copied values or looks the handle up again.
 */
#include "platform/pm/window/windowstate.h"

#include <algorithm>
#include <cstring>

#include "platform/driver/driver.h"

namespace pm {

namespace {

// Keeps the low 16 bits, so -5 is stored as 65531 and GetShort reads it back as -5. A value that
// would run past the window's words is not stored.
void PutUShort(Window& w, LONG index, LONG value) {
  auto v = static_cast<USHORT>(static_cast<SHORT>(value));
  if (static_cast<std::size_t>(index) + sizeof v <= w.words.size()) {
    std::memcpy(w.words.data() + index, &v, sizeof v);
  }
}

LONG GetShort(const Window& w, LONG index) {
  SHORT v = 0;
  if (static_cast<std::size_t>(index) + sizeof v <= w.words.size()) {
    std::memcpy(&v, w.words.data() + index, sizeof v);
  }
  return v;
}

// The window is taken out before the place is looked for, so moving A behind B in {A, B, C} goes
// through {B, C} to {B, A, C}. A sibling that is not found, including the window itself, means the
// top.
void Reorder(Window& w, HWND insertBehind) {
  std::vector<HWND>* list = Sys().childList(w.parent);
  if (!list) return;
  list->erase(std::remove(list->begin(), list->end(), w.handle), list->end());
  if (insertBehind == HWND_BOTTOM) {
    list->push_back(w.handle);
  } else {
    auto at = std::find(list->begin(), list->end(), insertBehind);
    list->insert(at == list->end() || insertBehind == HWND_TOP ? list->begin() : at + 1, w.handle);
  }
  Sys().notify(w.handle, kChangeOrder);
}

// Maximising, minimising and restoring a frame; the restore words keep the normal rectangle.
void ChangeFrameState(Window& w, ULONG fl) {
  // Only a frame in its normal state saves its rectangle. Maximising and then minimising therefore
  // keeps the original one for the restore, not the screen-sized one.
  bool normal = !(w.style & (WS_MAXIMIZED | WS_MINIMIZED));
  if (fl & SWP_RESTORE) {
    if (!normal) {
      RECTL r = RestoreRect(w);
      w.x = r.xLeft;
      w.y = r.yBottom;
      w.cx = r.xRight - r.xLeft;
      w.cy = r.yTop - r.yBottom;
    }
    w.style &= ~(WS_MAXIMIZED | WS_MINIMIZED);
  } else if (fl & SWP_MAXIMIZE) {
    if (normal) SetRestoreWords(w, w.x, w.y, w.cx, w.cy);
    FrameMetrics m = CurrentDriver().frameMetrics();
    w.x = 0;
    w.y = 0;
    w.cx = m.screenCx;
    w.cy = m.screenCy;
    w.style = (w.style & ~WS_MINIMIZED) | WS_MAXIMIZED;
  } else if (fl & SWP_MINIMIZE) {
    if (normal) SetRestoreWords(w, w.x, w.y, w.cx, w.cy);
    // Minimising changes only the style; the position and size in the record stay as they were.
    w.style = (w.style & ~WS_MAXIMIZED) | WS_MINIMIZED;
  }
  Sys().notify(w.handle, kChangeStyle | kChangeGeometry);
}

// The window that gets the focus when a top-level window is activated: the one in it that had
// the focus last while it is still there and shown, else the frame's client, else the window.
HWND FocusOnActivation(const Window& top) {
  if (Sys().isAncestorOrSelf(top.handle, top.focusSave)) {
    bool shown = true;
    // Walks up from the saved window to just below the top-level one; a single hidden window on
    // the way rules it out.
    for (Window* w = Sys().find(top.focusSave); w != nullptr && w->handle != top.handle;
         w = Sys().find(w->parent))
      shown = shown && (w->style & WS_VISIBLE) != 0;
    if (shown) return top.focusSave;
  }
  HWND client = ClientOf(top.handle);
  return client ? client : top.handle;
}

}  // namespace

void SetRestoreWords(Window& frame, LONG x, LONG y, LONG cx, LONG cy) {
  PutUShort(frame, QWS_XRESTORE, x);
  PutUShort(frame, QWS_YRESTORE, y);
  PutUShort(frame, QWS_CXRESTORE, cx);
  PutUShort(frame, QWS_CYRESTORE, cy);
}

// Positions are read as signed and sizes as unsigned: a width of 40000 comes out of GetShort as
// -25536, and the cast to USHORT makes it 40000 again. Words that are too short read as 0.
RECTL RestoreRect(const Window& frame) {
  LONG x = GetShort(frame, QWS_XRESTORE);
  LONG y = GetShort(frame, QWS_YRESTORE);
  auto cx = static_cast<LONG>(static_cast<USHORT>(GetShort(frame, QWS_CXRESTORE)));
  auto cy = static_cast<LONG>(static_cast<USHORT>(GetShort(frame, QWS_CYRESTORE)));
  return RECTL{x, y, x + cx, y + cy};
}

HWND ClientOf(HWND frame) {
  Window* w = Sys().find(frame);
  if (!w) return NULLHANDLE;
  for (HWND child : w->children) {
    Window* c = Sys().find(child);
    if (c && c->id == FID_CLIENT) return child;
  }
  return NULLHANDLE;
}

// Showing also turns updating back on, so a visible window with updating off is redrawn but gets
// no WM_SHOW. That message is sent only when WS_VISIBLE really changes.
bool ShowLocked(Lock& lock, HWND hwnd, bool show) {
  Window* w = Sys().find(hwnd);
  if (!w) return false;
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  if (show) {
    bool wasUpdating = w->updateEnabled;
    w->style |= WS_VISIBLE;
    w->updateEnabled = true;
    if (wasVisible && wasUpdating) return true;
    Sys().notify(hwnd, kChangeVisibility | kChangeUpdate);
    InvalidateLocked(hwnd, true);
    if (!wasVisible) SendLocked(lock, hwnd, WM_SHOW, MPFROMLONG(TRUE), nullptr);
  } else if (wasVisible) {
    w->style &= ~WS_VISIBLE;
    Sys().notify(hwnd, kChangeVisibility);
    SendLocked(lock, hwnd, WM_SHOW, MPFROMLONG(FALSE), nullptr);
  }
  return true;
}

// Moves the focus and, when the top-level window changes, the activation with it. Messages go out
// in a fixed order: WM_ACTIVATE to the old and then the new top-level window, then WM_SETFOCUS to
// the loser and to the gainer. The desktop counts as no focus, and setting the current focus again
// sends nothing.
bool SetFocusLocked(Lock& lock, HWND hwnd) {
  if (hwnd == HWND_DESKTOP) hwnd = NULLHANDLE;
  if (hwnd && !Sys().find(hwnd)) return false;
  HWND old = Sys().focus;
  if (old == hwnd) return true;
  // Set before any message goes out, so procedures that ask for the focus see the new window.
  Sys().focus = hwnd;
  if (old) Sys().notify(old, kChangeFocus);
  if (hwnd) Sys().notify(hwnd, kChangeFocus);
  HWND top = Sys().topLevelOf(hwnd);
  // Remembered for FocusOnActivation, which returns the focus here when the top-level window is
  // activated again.
  if (Window* t = Sys().find(top)) t->focusSave = hwnd;
  if (top != Sys().active) {
    HWND oldActive = Sys().active;
    Sys().active = top;
    if (oldActive) {
      Sys().notify(oldActive, kChangeOrder);
      SendLocked(lock, oldActive, WM_ACTIVATE, MPFROMLONG(FALSE), MPFROMHWND(top));
    }
    if (top) {
      Sys().notify(top, kChangeOrder);
      SendLocked(lock, top, WM_ACTIVATE, MPFROMLONG(TRUE), MPFROMHWND(oldActive));
    }
  }
  // The activation messages may have destroyed the old window.
  if (old && Sys().find(old))
    SendLocked(lock, old, WM_SETFOCUS, MPFROMHWND(hwnd), MPFROMLONG(FALSE));
  // If a procedure moved the focus elsewhere meanwhile, this window is not told that it has gained
  // it.
  if (hwnd && Sys().focus == hwnd) {
    SendLocked(lock, hwnd, WM_SETFOCUS, MPFROMHWND(old), MPFROMLONG(TRUE));
  }
  return true;
}

// Applies geometry or frame state first, then order, then sends WM_SIZE and WM_MOVE, then shows or
// hides, and activates last. The result is false if the window is unknown or did not survive its
// messages.
bool SetWindowPosLocked(Lock& lock, HWND hwnd, HWND insertBehind, LONG x, LONG y, LONG cx, LONG cy,
                        ULONG fl) {
  Window* w = Sys().find(hwnd);
  if (!w) return false;
  LONG oldX = w->x, oldY = w->y, oldCx = w->cx, oldCy = w->cy;
  // For a frame, a state flag takes the place of SWP_MOVE and SWP_SIZE, whose values are then
  // ignored. Other windows ignore the state flags.
  if (w->isFrame() && (fl & (SWP_MAXIMIZE | SWP_MINIMIZE | SWP_RESTORE))) {
    ChangeFrameState(*w, fl);
  } else {
    if (fl & SWP_MOVE) {
      w->x = x;
      w->y = y;
    }
    if (fl & SWP_SIZE) {
      // The minimum size holds only for a frame in its normal state: with minCx 100, a width of 60
      // becomes 100. Elsewhere the floor is 0, so negative sizes become 0.
      const bool held = w->isFrame() && !(w->style & (WS_MAXIMIZED | WS_MINIMIZED));
      w->cx = std::max<LONG>(cx, held ? w->minCx : 0);
      w->cy = std::max<LONG>(cy, held ? w->minCy : 0);
    }
    // Keeps the restore rectangle equal to the current one as long as the frame is in its normal
    // state.
    if (w->isFrame() && !(w->style & (WS_MAXIMIZED | WS_MINIMIZED))) {
      SetRestoreWords(*w, w->x, w->y, w->cx, w->cy);
    }
  }
  if (fl & SWP_ZORDER) Reorder(*w, insertBehind);
  // Compared with the values at entry, so moving or sizing to the same place sends no message.
  bool moved = w->x != oldX || w->y != oldY;
  bool sized = w->cx != oldCx || w->cy != oldCy;
  if (moved || sized) Sys().notify(hwnd, kChangeGeometry);
  // Copied now, because the record may be gone once WM_SIZE has been handled.
  ULONG classStyle = w->windowClass ? w->windowClass->style : 0;
  if (sized) {
    LONG newCx = w->cx, newCy = w->cy;
    SendLocked(lock, hwnd, WM_SIZE,
               MPFROM2SHORT(static_cast<USHORT>(oldCx), static_cast<USHORT>(oldCy)),
               MPFROM2SHORT(static_cast<USHORT>(newCx), static_cast<USHORT>(newCy)));
    if (classStyle & CS_SIZEREDRAW) InvalidateLocked(hwnd, true);
  }
  if (moved && (classStyle & CS_MOVENOTIFY)) SendLocked(lock, hwnd, WM_MOVE, nullptr, nullptr);
  if (fl & SWP_SHOW) ShowLocked(lock, hwnd, true);
  if (fl & SWP_HIDE) ShowLocked(lock, hwnd, false);
  if ((fl & SWP_ACTIVATE) && Sys().find(hwnd)) {
    // Focus already inside the window stays where it is.
    if (!Sys().focus || !Sys().isAncestorOrSelf(hwnd, Sys().focus))
      SetFocusLocked(lock, FocusOnActivation(*Sys().find(hwnd)));
  }
  return Sys().find(hwnd) != nullptr;
}

}  // namespace pm

using pm::Lock;
using pm::Sys;

BOOL WinSetWindowPos(HWND hwnd, HWND insertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
  Lock lock(Sys().mutex);
  return pm::SetWindowPosLocked(lock, hwnd, insertBehind, x, y, cx, cy, fl) ? TRUE : FALSE;
}

BOOL WinQueryWindowPos(HWND hwnd, PSWP swp) {
  if (!swp) return FALSE;
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  if (!w) return FALSE;
  *swp = SWP{};
  swp->fl = (w->style & WS_VISIBLE) ? SWP_SHOW : SWP_HIDE;
  if (w->style & WS_MAXIMIZED) swp->fl |= SWP_MAXIMIZE;
  if (w->style & WS_MINIMIZED) swp->fl |= SWP_MINIMIZE;
  swp->x = w->x;
  swp->y = w->y;
  swp->cx = w->cx;
  swp->cy = w->cy;
  swp->hwnd = hwnd;
  if (std::vector<HWND>* list = Sys().childList(w->parent)) {
    auto it = std::find(list->begin(), list->end(), hwnd);
    // Reports the sibling directly above, or HWND_TOP for the topmost window, which is the form
    // WinSetWindowPos takes.
    swp->hwndInsertBehind = (it == list->begin() || it == list->end()) ? HWND_TOP : *(it - 1);
  }
  return TRUE;
}

// The rectangle is in the window's own coordinates, so its origin is always 0, 0.
BOOL WinQueryWindowRect(HWND hwnd, PRECTL rect) {
  if (!rect) return FALSE;
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  if (!w) return FALSE;
  *rect = RECTL{0, 0, w->cx, w->cy};
  return TRUE;
}

BOOL WinShowWindow(HWND hwnd, BOOL show) {
  Lock lock(Sys().mutex);
  return pm::ShowLocked(lock, hwnd, show != FALSE) ? TRUE : FALSE;
}

BOOL WinIsWindowVisible(HWND hwnd) {
  Lock lock(Sys().mutex);
  return pm::IsEffectivelyVisible(hwnd) ? TRUE : FALSE;
}

BOOL WinEnableWindow(HWND hwnd, BOOL enable) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  if (!w) return FALSE;
  bool wasEnabled = !(w->style & WS_DISABLED);
  // Asking for the state the window already has succeeds without a notification or WM_ENABLE.
  if (wasEnabled == (enable != FALSE)) return TRUE;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
  }
  Sys().notify(hwnd, pm::kChangeEnabled);
  pm::SendLocked(lock, hwnd, WM_ENABLE, MPFROMLONG(enable ? TRUE : FALSE), nullptr);
  return TRUE;
}

BOOL WinIsWindowEnabled(HWND hwnd) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL WinEnableWindowUpdate(HWND hwnd, BOOL enable) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  if (!w) return FALSE;
  if (w->updateEnabled == (enable != FALSE)) return TRUE;
  w->updateEnabled = enable != FALSE;
  Sys().notify(hwnd, pm::kChangeUpdate);
  // Drawing is asked for again over the whole window once updating is back on.
  if (enable) pm::InvalidateLocked(hwnd, true);
  return TRUE;
}

BOOL WinSetFocus(HWND desktop, HWND hwnd) {
  (void)desktop;
  Lock lock(Sys().mutex);
  return pm::SetFocusLocked(lock, hwnd) ? TRUE : FALSE;
}

HWND WinQueryFocus(HWND desktop) {
  (void)desktop;
  Lock lock(Sys().mutex);
  return Sys().focus;
}

HWND WinQueryActiveWindow(HWND desktop) {
  (void)desktop;
  Lock lock(Sys().mutex);
  return Sys().active;
}
