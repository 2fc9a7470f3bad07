#include "platform/pm/menu/menuobject.h"

namespace pm {

MenuObject* MenuOf(HWND menu) {
  return GetWindowObjectAs<MenuObject>(menu);
}

MenuEntry* MenuObject::Find(HWND menu, USHORT id, bool includeSubmenus, HWND* where) {
  MenuObject* object = MenuOf(menu);
  if (!object) return nullptr;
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

}  // namespace pm
