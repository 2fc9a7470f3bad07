#include <algorithm>
#include <cstring>

#include "platform/driver/driver.h"
#include "platform/pm/system/system.h"

// Texts travel through WM_SETWINDOWPARAMS and WM_QUERYWINDOWPARAMS, so that a control keeping
// its own text (the MLE, the frame's title bar) answers for it; WinDefWindowProc keeps the rest.

BOOL WinSetWindowText(HWND hwnd, PCSZ text) {
  WNDPARAMS params{};
  params.fsStatus = WPM_TEXT;
  params.cchText = text ? static_cast<ULONG>(std::strlen(text)) : 0;
  params.pszText = const_cast<PSZ>(text ? text : "");
  if (!WinIsWindow(NULLHANDLE, hwnd)) return FALSE;
  return WinSendMsg(hwnd, WM_SETWINDOWPARAMS, &params, nullptr) ? TRUE : FALSE;
}

LONG WinQueryWindowText(HWND hwnd, LONG cchMax, PCHAR buffer) {
  if (!buffer || cchMax <= 0) return 0;
  buffer[0] = '\0';
  WNDPARAMS params{};
  params.fsStatus = WPM_TEXT | WPM_CCHTEXT;
  params.cchText = static_cast<ULONG>(cchMax);
  params.pszText = buffer;
  if (!WinSendMsg(hwnd, WM_QUERYWINDOWPARAMS, &params, nullptr)) return 0;
  return static_cast<LONG>(std::strlen(buffer));
}

LONG WinQueryWindowTextLength(HWND hwnd) {
  WNDPARAMS params{};
  params.fsStatus = WPM_CCHTEXT;
  if (!WinSendMsg(hwnd, WM_QUERYWINDOWPARAMS, &params, nullptr)) return 0;
  return static_cast<LONG>(params.cchText);
}

namespace pm {

// The default handling of both messages, on the core's own copy of the text.
MRESULT DefaultWindowParams(HWND hwnd, ULONG msg, PWNDPARAMS params) {
  if (!params) return nullptr;
  Lock lock(Sys().mutex);
  Window* w = Sys().find(hwnd);
  if (!w) return nullptr;
  if (msg == WM_SETWINDOWPARAMS) {
    if (!(params->fsStatus & WPM_TEXT)) return nullptr;
    std::string text(params->pszText ? params->pszText : "", params->pszText ? params->cchText : 0);
    text.resize(std::strlen(text.c_str()));
    if (text != w->text) {
      w->text = std::move(text);
      Sys().notify(hwnd, kChangeText);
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

}  // namespace pm
