#pragma once
// What the feature scenarios share: ending a run whose deck changed, the help window's state
// and the state of menu items.

#include "base/shared.h"
#include "platform/pm/help/helpwindow.h"
#include "shell/help.h"
#include "tests/support/scenario.h"

namespace scenario {

// Closes the window and answers the save question with No.
inline void CloseWithoutSaving() {
  Close();
  Answer(MBID_NO);
}

// The panel the help window shows: its number, 0 for its own panel on using help, -1 when it
// shows none or is not on the screen.
inline int ShownHelpPanel() {
  return Ask<int>([] {
    const pm::HelpWindow* help = pm::FindHelpWindow(hwndHelpInstance);
    if (help == nullptr || !WinIsWindowVisible(hwndHelpInstance) || help->panel() == nullptr)
      return -1;
    return static_cast<int>(help->panel()->id);
  });
}

inline pm::HelpView ShownHelpView() {
  return Ask<pm::HelpView>([] {
    const pm::HelpWindow* help = pm::FindHelpWindow(hwndHelpInstance);
    return help != nullptr && WinIsWindowVisible(hwndHelpInstance) ? help->view()
                                                                   : pm::HelpView::kNothing;
  });
}

// Whether a menu bar item can be chosen, as the submenu shows it once opened.
inline bool MenuItemEnabled(USHORT submenu, USHORT item) {
  TheUser().openSubmenu(Frame(), submenu);
  return Ask<bool>([item] {
    HWND menu = WinWindowFromID(hwndFrame, FID_MENU);
    ULONG attr = LONGFROMMR(
        WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(item, TRUE), MPFROMSHORT(MIA_DISABLED)));
    return (attr & MIA_DISABLED) == 0;
  });
}

}  // namespace scenario
