/*
 * Searches menu items by id or mnemonic; a window that is not a menu gives a null pointer or
 * MIT_NONE.
 */
#include "platform/pm/menu/menuobject.h"

#include "platform/pm/dialog/navigation.h"

namespace pm {

MenuObject* MenuOf(HWND menu) {
  return GetWindowObjectAs<MenuObject>(menu);
}

MenuEntry* MenuObject::Find(HWND menu, USHORT id, bool includeSubmenus, HWND* where) {
  MenuObject* object = MenuOf(menu);
  if (!object) return nullptr;
  // A menu's own items are checked before its submenus, so an id used on both levels resolves to
  // the outer one.
  for (MenuEntry& entry : object->items) {
    if (entry.item.id == id) {
      if (where) *where = menu;
      return &entry;
    }
  }
  if (!includeSubmenus) return nullptr;
  for (MenuEntry& entry : object->items) {
    if (entry.item.hwndSubMenu) {
      if (MenuEntry* found = Find(entry.item.hwndSubMenu, id, true, where)) return found;
    }
  }
  return nullptr;
}

USHORT MenuMnemonicItem(HWND menu, char key) {
  const MenuObject* object = MenuOf(menu);
  if (!object) return static_cast<USHORT>(MIT_NONE);
  for (const MenuEntry& entry : object->items) {
    const MENUITEM& item = entry.item;
    // Skipping these lets the key reach a later enabled item with the same mnemonic.
    if ((item.afStyle & MIS_SEPARATOR) || (item.afAttribute & MIA_DISABLED)) continue;
    if (MatchesMnemonic(entry.text, key)) return item.id;
  }
  return static_cast<USHORT>(MIT_NONE);
}

}  // namespace pm
