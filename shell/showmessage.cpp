#include "base/showmessage.h"

#include "base/shared.h"
#include "resources/ids.h"

ULONG ShowMessage(HWND owner, ULONG messageId, ULONG style, BOOL alarm) {
  char text[256];
  if (WinLoadMessage(habMain, 0, messageId, sizeof text, text) == 0) {
    WinAlarm(HWND_DESKTOP, WA_ERROR);
    return MBID_ERROR;
  }
  if (alarm) WinAlarm(HWND_DESKTOP, WA_ERROR);
  return WinMessageBox(HWND_DESKTOP, owner, text, "Tessary Warning", ID_WARNINGBOX, style);
}
