/*
 * Rejects styles above WA_ERROR and hands the others to the driver through CallDriverLater.
 */
#include "platform/pm/system/anchorblocks.h"

BOOL WinAlarm(HWND desktop, ULONG style) {
  (void)desktop;
  if (style > WA_ERROR) return FALSE;
  pm::CallDriverLater([style](pm::Driver& d) { d.alarm(style); });
  return TRUE;
}
