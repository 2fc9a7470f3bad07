#pragma once
// A menu window's items. Submenus are menu windows of their own (parent HWND_OBJECT, owner the
// menu holding them), destroyed with that menu.

#include <string>
#include <vector>

#include "platform/pm/window/windowobject.h"

namespace pm {

struct MenuEntry {
  MENUITEM item{};
  std::string text;
};

class MenuObject : public WindowObject {
 public:
  std::vector<MenuEntry> items;
  HWND focusBack = NULLHANDLE;  // in menu mode: the window that had the focus before

  // The entry with the id in this menu, or with includeSubmenus in any submenu below it; *where
  // receives the menu window holding it.
  static MenuEntry* Find(HWND menu, USHORT id, bool includeSubmenus, HWND* where);
};

MenuObject* MenuOf(HWND menu);

// The procedure of the menu class (WC_MENU).
MRESULT MenuWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// The item a typed mnemonic reaches in the menu: where two items share it, the first one that
// is enabled, every time. MIT_NONE when no item has it.
USHORT MenuMnemonicItem(HWND menu, char key);

}  // namespace pm
