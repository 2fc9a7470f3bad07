#include <cstring>

#include "platform/pm/pmwin.h"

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
