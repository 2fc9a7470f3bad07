// Reaching a dialog's controls by their ids.

#include "platform/pm/pmwin.h"

ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG cchMax, PSZ buffer) {
  const HWND item = WinWindowFromID(dialog, id);
  if (item == NULLHANDLE) {
    // Without the control the caller still gets an empty string, provided the buffer has room for
    // the terminating zero.
    if (buffer != nullptr && cchMax > 0) buffer[0] = '\0';
    return 0;
  }
  return static_cast<ULONG>(WinQueryWindowText(item, cchMax, buffer));
}

BOOL WinSetDlgItemText(HWND dialog, ULONG id, PCSZ text) {
  const HWND item = WinWindowFromID(dialog, id);
  return item != NULLHANDLE ? WinSetWindowText(item, text) : FALSE;
}

MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const HWND item = WinWindowFromID(dialog, id);
  // A missing control gives the same null result as a control that answers zero.
  return item != NULLHANDLE ? WinSendMsg(item, msg, mp1, mp2) : nullptr;
}
