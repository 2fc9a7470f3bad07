#pragma once
// What the help manager does when the user asks for help: it finds the application window the
// request concerns and the panel the help tables name for it.
//
// F1 and the other help keys reach the frame or dialog in use as WM_HELP: mp1 holds the id of a
// menu item when mp2's low half is CMDSRC_MENU (F1 on a highlighted item), otherwise the window
// in focus is meant. The subtable of the window's help table entry names the panel for the item,
// or for the focus window or the nearest of its parents that it names; failing that the window's
// extended help panel is shown.

#include "platform/pm/pmwin.h"

namespace pm {

// For a WM_HELP that reached a frame or dialog window: TRUE when help was shown. A window whose
// help instance or table does not know it gets nothing (FALSE).
BOOL HelpForWindow(HWND window, MPARAM mp1, MPARAM mp2);

// For drivers: the user pressed F1 while the menu item was highlighted. The WM_HELP goes to the
// frame whose menu it is (the frame of the client owning a pop-up menu).
void RequestMenuItemHelp(HWND menu, USHORT item);

// The application window that HM_EXT_HELP and HM_KEYS_HELP of this help instance concern: the
// active window when the instance serves it, else the window set with HM_SET_ACTIVE_WINDOW,
// else the first window the instance is associated with.
HWND HelpApplicationWindow(HWND help);

// The extended help panel of an application window, 0 when its help table names none.
USHORT ExtendedHelpPanel(HWND help, HWND window);

}  // namespace pm
