/*
 * Walks a core menu by position, asks for each item by its id, and goes into submenus by
 * recursion. The result is a snapshot, so later changes need a new read.
 */
#include "platform/qt/menumodel.h"

#include "platform/qt/coreview.h"

namespace pm::qt {

std::vector<MenuEntry> ReadMenu(HWND menu) {
  std::vector<MenuEntry> entries;
  LONG count = static_cast<LONG>(LONGFROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, MPVOID, MPVOID)));
  for (LONG pos = 0; pos < count; ++pos) {
    MenuEntry e;
    e.id = SHORT1FROMMR(
        WinSendMsg(menu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(static_cast<USHORT>(pos)), MPVOID));
    MENUITEM item{};
    // FALSE keeps the search to this menu's own items. An item the core doesn't return is skipped.
    if (!LONGFROMMR(WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(e.id, FALSE), MPFROMP(&item))))
      continue;
    e.style = item.afStyle;
    e.attribute = item.afAttribute;
    e.submenu = item.hwndSubMenu;
    if (!e.separator()) {
      char buffer[256] = {};
      // The reply is the text's length; zero or less gives an empty text.
      LONG n = static_cast<LONG>(LONGFROMMR(
          WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(e.id, sizeof(buffer)), MPFROMP(buffer))));
      e.text = MnemonicText(std::string_view(buffer, n > 0 ? static_cast<std::size_t>(n) : 0));
    }
    if ((e.style & MIS_SUBMENU) && e.submenu != NULLHANDLE) e.items = ReadMenu(e.submenu);
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace pm::qt
