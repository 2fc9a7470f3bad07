#include "platform/pm/gpi/presentationspace.h"
#include "platform/pm/system/system.h"

// A window is painted whole: invalidation marks it, WinBeginPaint validates it. WM_PAINT comes out
// of WinGetMsg for a marked, visible window once nothing else is queued for its thread.

using pm::Lock;
using pm::Sys;

BOOL WinInvalidateRect(HWND hwnd, PRECTL rect, BOOL includeChildren) {
  (void)rect;
  Lock lock(Sys().mutex);
  if (hwnd == HWND_DESKTOP) return TRUE;
  if (!Sys().find(hwnd)) return FALSE;
  pm::InvalidateLocked(hwnd, includeChildren != FALSE);
  return TRUE;
}

HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL rect) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  if (!w) return NULLHANDLE;
  pm::ValidateLocked(hwnd);
  if (rect) *rect = RECTL{0, 0, w->cx, w->cy};
  return hps != NULLHANDLE ? hps : pm::PresentationSpaces::instance().create(hwnd);
}

BOOL WinEndPaint(HPS hps) {
  return pm::PresentationSpaces::instance().release(hps) ? TRUE : FALSE;
}
