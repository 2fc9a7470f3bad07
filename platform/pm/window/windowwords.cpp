/*
 * Reads and writes a window's words by handle and index under the system lock. The public calls
 * pick out the indexes they treat specially, such as the style or the procedure, and hand the rest
 * to templates that check the range against the class's bytes. A failed read gives zero or null,
 * just as a stored zero does, while a failed write gives FALSE.
 */
#include <cstring>

#include "platform/driver/driver.h"
#include "platform/pm/system/system.h"

// Window words: the class's bytes at non-negative offsets (every window has room for at least one
// pointer at QWL_USER), and the system's own words at negative indexes.

namespace {

// The whole value must fit: with 8 bytes of words, a four-byte value fits at index 4 but not at 6.
// Copying with memcpy lets the index be unaligned.
template <class T>
bool ReadWord(pm::Window& w, LONG index, T* out) {
  if (index < 0 || static_cast<std::size_t>(index) + sizeof(T) > w.words.size()) return false;
  std::memcpy(out, w.words.data() + index, sizeof(T));
  return true;
}

template <class T>
bool WriteWord(pm::Window& w, LONG index, T value) {
  if (index < 0 || static_cast<std::size_t>(index) + sizeof(T) > w.words.size()) return false;
  std::memcpy(w.words.data() + index, &value, sizeof(T));
  return true;
}

// QWS_ID reads and writes the window's id in either width; the other indexes are the class's bytes.
template <class T>
T ReadIdOrWord(pm::Window& w, LONG index) {
  // The narrow read keeps the low 16 bits, so an id of 65537 reads as 1.
  if (index == QWS_ID) return static_cast<T>(w.id);
  T value = 0;
  return ReadWord(w, index, &value) ? value : 0;
}

template <class T>
bool WriteIdOrWord(pm::Window& w, LONG index, T value) {
  if (index != QWS_ID) return WriteWord(w, index, value);
  w.id = value;
  return true;
}

// Turns the changed bits into notifications, and redraws only when the window becomes visible. No
// WM_SHOW or WM_ENABLE is sent, unlike with WinShowWindow and WinEnableWindow.
void SetStyle(pm::Window& w, ULONG style) {
  ULONG changed = w.style ^ style;
  if (!changed) return;
  w.style = style;
  unsigned bits = 0;
  if (changed & WS_VISIBLE) bits |= pm::kChangeVisibility;
  if (changed & WS_DISABLED) bits |= pm::kChangeEnabled;
  if (changed & ~(WS_VISIBLE | WS_DISABLED)) bits |= pm::kChangeStyle;
  pm::Sys().notify(w.handle, bits);
  if ((changed & WS_VISIBLE) && (style & WS_VISIBLE)) pm::InvalidateLocked(w.handle, true);
}

}  // namespace

using pm::Lock;
using pm::Sys;

USHORT WinQueryWindowUShort(HWND hwnd, LONG index) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  return w ? ReadIdOrWord<USHORT>(*w, index) : 0;
}

BOOL WinSetWindowUShort(HWND hwnd, LONG index, USHORT value) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  return w && WriteIdOrWord(*w, index, value) ? TRUE : FALSE;
}

ULONG WinQueryWindowULong(HWND hwnd, LONG index) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  if (!w) return 0;
  switch (index) {
    case QWL_STYLE: {
      ULONG style = w->style;
      // A window with updating off is reported as not visible, though its record keeps WS_VISIBLE.
      if (!w->updateEnabled) style &= ~WS_VISIBLE;
      return style;
    }
    case QWL_HMQ:
      return w->queue ? w->queue->handle : 0;
    default:
      return ReadIdOrWord<ULONG>(*w, index);
  }
}

BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG value) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  if (!w) return FALSE;
  if (index == QWL_STYLE) {
    SetStyle(*w, value);
    return TRUE;
  }
  return WriteIdOrWord(*w, index, value) ? TRUE : FALSE;
}

PVOID WinQueryWindowPtr(HWND hwnd, LONG index) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  if (!w) return nullptr;
  if (index == QWP_PFNWP) return reinterpret_cast<PVOID>(w->proc);
  PVOID value = nullptr;
  return ReadWord(*w, index, &value) ? value : nullptr;
}

BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  if (!w) return FALSE;
  if (index == QWP_PFNWP) {
    // A null procedure is refused and the current one stays in place.
    if (!p) return FALSE;
    w->proc = reinterpret_cast<PFNWP>(p);
    return TRUE;
  }
  return WriteWord(*w, index, p) ? TRUE : FALSE;
}
