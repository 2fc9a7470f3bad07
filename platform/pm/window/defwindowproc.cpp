// What WinDefWindowProc does with the messages a window procedure leaves alone.

#include <algorithm>
#include <cstring>

#include "platform/driver/driver.h"
#include "platform/pm/system/system.h"

namespace {

// The texts of windows that keep none of their own: the core's copy answers both messages.
MRESULT DefaultWindowParams(HWND hwnd, ULONG msg, PWNDPARAMS params) {
  if (!params) return nullptr;
  pm::Lock lock(pm::Sys().mutex);
  pm::Window* w = pm::Sys().find(hwnd);
  if (!w) return nullptr;
  if (msg == WM_SETWINDOWPARAMS) {
    if (!(params->fsStatus & WPM_TEXT)) return nullptr;
    std::string text(params->pszText ? params->pszText : "", params->pszText ? params->cchText : 0);
    text.resize(std::strlen(text.c_str()));
    if (text != w->text) {
      w->text = std::move(text);
      pm::Sys().notify(hwnd, pm::kChangeText);
    }
    return MRFROMLONG(TRUE);
  }
  ULONG length = static_cast<ULONG>(w->text.size());
  if (params->fsStatus & WPM_TEXT) {
    if (!params->pszText || params->cchText == 0) return nullptr;
    ULONG n = std::min(length, params->cchText - 1);
    std::memcpy(params->pszText, w->text.data(), n);
    params->pszText[n] = '\0';
    params->cchText = n;
  } else if (params->fsStatus & WPM_CCHTEXT) {
    params->cchText = length;
  }
  return MRFROMLONG(TRUE);
}

}  // namespace

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CLOSE: {
      pm::Lock lock(pm::Sys().mutex);
      pm::Window* w = pm::Sys().find(hwnd);
      if (!w || !w->queue) return nullptr;
      QMSG quit{};
      quit.msg = WM_QUIT;
      pm::PostToQueue(lock, *w->queue, quit);
      return nullptr;
    }
    case WM_SETWINDOWPARAMS:
    case WM_QUERYWINDOWPARAMS:
      return DefaultWindowParams(hwnd, msg, static_cast<PWNDPARAMS>(mp1));
    case WM_PAINT: {
      pm::Lock lock(pm::Sys().mutex);
      pm::ValidateLocked(hwnd);
      return nullptr;
    }
    case WM_TRANSLATEACCEL: {
      // Accelerators belong to the frame: the message climbs the parents until one answers.
      HWND parent = WinQueryWindow(hwnd, QW_PARENT);
      if (!WinIsWindow(NULLHANDLE, parent)) return MRFROMLONG(FALSE);
      return WinSendMsg(parent, WM_TRANSLATEACCEL, mp1, mp2);
    }
    default:
      return nullptr;
  }
}
