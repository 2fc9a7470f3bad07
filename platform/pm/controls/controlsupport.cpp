/*
 * Carries notices, unused keys and texts between a control and the windows around it. NotifyOwner
 * and PostNoticeToOwner build the same WM_CONTROL, one sent and one posted, and do nothing for a
 * control with no owner. StoreWindowText and TextOfWindowParams are the two ends of
 * WM_SETWINDOWPARAMS: one writes a text, the other reads it.
 */
#include "platform/pm/controls/controlsupport.h"

#include <cstring>

#include "platform/pm/notebook/notebook.h"

namespace pm {

namespace {

// WM_CONTROL's first parameter: the control's id and the notification code.
MPARAM NoticeOf(HWND control, USHORT code) {
  return MPFROM2SHORT(static_cast<USHORT>(WinQueryWindowUShort(control, QWS_ID)), code);
}

}  // namespace

MRESULT NotifyOwner(HWND control, USHORT code) {
  const HWND owner = WinQueryWindow(control, QW_OWNER);
  if (owner == NULLHANDLE) return nullptr;
  return WinSendMsg(owner, WM_CONTROL, NoticeOf(control, code), MPFROMHWND(control));
}

void PostNoticeToOwner(HWND control, USHORT code) {
  const HWND owner = WinQueryWindow(control, QW_OWNER);
  if (owner != NULLHANDLE)
    WinPostMsg(owner, WM_CONTROL, NoticeOf(control, code), MPFROMHWND(control));
}

MRESULT PassKeyOn(HWND control, MPARAM mp1, MPARAM mp2) {
  HWND next = NotebookShowing(control);
  if (next == NULLHANDLE) next = WinQueryWindow(control, QW_OWNER);
  if (next == NULLHANDLE) return MRFROMLONG(FALSE);
  return WinSendMsg(next, WM_CHAR, mp1, mp2);
}

void TakeFocus(HWND control) {
  if (WinQueryFocus(HWND_DESKTOP) != control) WinSetFocus(HWND_DESKTOP, control);
}

void StoreWindowText(HWND hwnd, const std::string& text) {
  WNDPARAMS params{};
  params.fsStatus = WPM_TEXT;
  params.cchText = static_cast<ULONG>(text.size());
  params.pszText = const_cast<PSZ>(text.c_str());
  // Calls the default procedure directly: sent as a message, this would reach the entry field's
  // own procedure, which moves the cursor to the end and drops the undo.
  WinDefWindowProc(hwnd, WM_SETWINDOWPARAMS, &params, nullptr);
}

std::string QueryText(HWND hwnd) {
  const LONG length = WinQueryWindowTextLength(hwnd);
  // One byte more than the length, for the terminating zero; the resize then drops it.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  text.resize(static_cast<std::size_t>(WinQueryWindowText(hwnd, length + 1, text.data())));
  return text;
}

std::optional<std::string> TextOfWindowParams(MPARAM mp1) {
  const auto* params = static_cast<const WNDPARAMS*>(mp1);
  if (params == nullptr || (params->fsStatus & WPM_TEXT) == 0) return std::nullopt;
  if (params->pszText == nullptr) return std::string();
  // The text ends at cchText bytes or at a zero byte, whichever comes first.
  return std::string(params->pszText, strnlen(params->pszText, params->cchText));
}

}  // namespace pm
