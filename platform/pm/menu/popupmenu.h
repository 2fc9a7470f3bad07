#pragma once
// The pop-up menus WinPopupMenu has opened: where, for whom, and whether still open. Any thread
// may read it; the driver shows an open pop-up and the user's choice goes through
// platform/pm/input/userinput.h.

#include "platform/pm/pmwin.h"

namespace pm {

struct PopupMenuInfo {
  bool open = false;
  HWND parent = NULLHANDLE;
  HWND owner = NULLHANDLE;
  LONG x = 0;  // in the parent's coordinates
  LONG y = 0;
  ULONG flags = 0;
};

PopupMenuInfo PopupMenuState(HWND menu);
void OpenPopup(HWND menu, const PopupMenuInfo& info);
void ClosePopup(HWND menu);

}  // namespace pm
