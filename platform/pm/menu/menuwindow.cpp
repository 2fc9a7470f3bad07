/*
 * Answers the messages of a menu window by reading and changing the item list in its MenuObject.
 * MenuWindowProc attaches that object at WM_CREATE; without it, other messages go to
 * WinDefWindowProc. Messages that name an item by id go through MenuObject::Find, which can also
 * report the menu window holding the item, so that a change in a submenu is announced for that
 * submenu and not for the menu asked. The entry pointers lead into the holder's vector and must
 * not be used after an insertion or removal there.
 */
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/driver/driver.h"
#include "platform/pm/menu/menumode.h"
#include "platform/pm/menu/menuobject.h"
#include "platform/pm/menu/popupmenu.h"
#include "platform/pm/system/notify.h"

// The menu control: its items answer the MM_* messages; every change is shown by the driver.

namespace pm {

namespace {

constexpr auto kErrorResult = static_cast<USHORT>(MIT_ERROR);

// Returns the position the item really got, which may differ from the one asked for.
MRESULT InsertItem(HWND menu, MenuObject& object, const MENUITEM* item, PCSZ text) {
  if (!item) return MRFROMSHORT(kErrorResult);
  MenuEntry entry;
  entry.item = *item;
  // Text passed along with a separator is dropped.
  if (text && !(item->afStyle & MIS_SEPARATOR)) entry.text = text;
  auto position = static_cast<std::size_t>(item->iPosition);
  // A negative position or one past the end appends: in a menu of three items, -1 and 7 both
  // become 3.
  if (item->iPosition < 0 || position > object.items.size()) position = object.items.size();
  entry.item.iPosition = static_cast<SHORT>(position);
  if (entry.item.hwndSubMenu) {
    // The submenu window takes the item's id as its own and this menu as its owner.
    WinSetWindowULong(entry.item.hwndSubMenu, QWS_ID, entry.item.id);
    WinSetOwner(entry.item.hwndSubMenu, menu);
  }
  object.items.insert(object.items.begin() + static_cast<std::ptrdiff_t>(position), entry);
  NotifyChanged(menu, kChangeMenu);
  return MRFROMSHORT(static_cast<USHORT>(position));
}

// The result is the number of items left in the menu asked, even if the item sat in a submenu or
// was not found: deleting from a submenu of a four-item menu returns 4.
MRESULT RemoveItem(HWND menu, USHORT id, bool includeSubmenus, bool destroySubmenu) {
  HWND where = NULLHANDLE;
  MenuEntry* entry = MenuObject::Find(menu, id, includeSubmenus, &where);
  MenuObject* owner = MenuOf(where);
  if (!entry || !owner) return MRFROMSHORT(static_cast<USHORT>(MenuOf(menu)->items.size()));
  // Read before the erase, which leaves the entry pointer unusable.
  HWND submenu = entry->item.hwndSubMenu;
  auto it = owner->items.begin() + (entry - owner->items.data());
  owner->items.erase(it);
  NotifyChanged(where, kChangeMenu);
  // Destroyed only once no item names it any more. MM_REMOVEITEM leaves the submenu window alive
  // for the caller.
  if (submenu && destroySubmenu) WinDestroyWindow(submenu);
  return MRFROMSHORT(static_cast<USHORT>(MenuOf(menu)->items.size()));
}

}  // namespace

MRESULT MenuWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) {
    SetWindowObject(hwnd, std::make_unique<MenuObject>());
    return nullptr;
  }
  MenuObject* object = MenuOf(hwnd);
  if (!object) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  // Decoded ahead for the messages that pack an id and a flag into mp1. MM_INSERTITEM carries a
  // pointer there and uses neither value.
  USHORT id = SHORT1FROMMP(mp1);
  bool includeSubmenus = SHORT2FROMMP(mp1) != FALSE;
  switch (msg) {
    case WM_DESTROY: {
      // Drops the pop-up record, so that a destroyed menu is not reported as open.
      ClosePopup(hwnd);
      // The handles are copied first, so the item list is not being walked while window procedures
      // run during the destruction.
      std::vector<HWND> submenus;
      for (const MenuEntry& entry : object->items) {
        if (entry.item.hwndSubMenu) submenus.push_back(entry.item.hwndSubMenu);
      }
      for (HWND submenu : submenus)
        WinDestroyWindow(submenu);
      return nullptr;
    }
    case MM_INSERTITEM:
      return InsertItem(hwnd, *object, static_cast<const MENUITEM*>(mp1),
                        static_cast<PCSZ>(PVOIDFROMMP(mp2)));
    case MM_DELETEITEM:
      return RemoveItem(hwnd, id, includeSubmenus, true);
    case MM_REMOVEITEM:
      return RemoveItem(hwnd, id, includeSubmenus, false);
    case MM_QUERYITEM: {
      MenuEntry* entry = MenuObject::Find(hwnd, id, includeSubmenus, nullptr);
      auto* out = static_cast<MENUITEM*>(PVOIDFROMMP(mp2));
      if (!entry || !out) return MRFROMLONG(FALSE);
      *out = entry->item;
      return MRFROMLONG(TRUE);
    }
    case MM_SETITEM: {
      auto* in = static_cast<const MENUITEM*>(PVOIDFROMMP(mp2));
      HWND where = NULLHANDLE;
      // The id comes from the structure; mp1 supplies only the submenu flag.
      MenuEntry* entry = in ? MenuObject::Find(hwnd, in->id, includeSubmenus, &where) : nullptr;
      if (!entry) return MRFROMLONG(FALSE);
      // The item is replaced where it stands: it keeps its position whatever the caller's
      // structure says, and its text is untouched.
      SHORT position = entry->item.iPosition;
      entry->item = *in;
      entry->item.iPosition = position;
      NotifyChanged(where, kChangeMenu);
      return MRFROMLONG(TRUE);
    }
    case MM_QUERYITEMCOUNT:
      return MRFROMSHORT(static_cast<USHORT>(object->items.size()));
    case MM_ITEMIDFROMPOSITION: {
      auto position = static_cast<SHORT>(SHORT1FROMMP(mp1));
      if (position < 0 || static_cast<std::size_t>(position) >= object->items.size()) {
        return MRFROMSHORT(kErrorResult);
      }
      return MRFROMSHORT(object->items[static_cast<std::size_t>(position)].item.id);
    }
    case MM_ITEMPOSITIONFROMID: {
      HWND where = NULLHANDLE;
      MenuEntry* entry = MenuObject::Find(hwnd, id, includeSubmenus, &where);
      MenuObject* holder = MenuOf(where);
      if (!entry || !holder) return MRFROMSHORT(static_cast<USHORT>(MIT_NONE));
      // Counted within the menu that holds the item, so for one found in a submenu it is the place
      // in that submenu.
      return MRFROMSHORT(static_cast<USHORT>(entry - holder->items.data()));
    }
    case MM_QUERYITEMATTR: {
      MenuEntry* entry = MenuObject::Find(hwnd, id, includeSubmenus, nullptr);
      if (!entry) return MRFROMSHORT(0);
      return MRFROMSHORT(static_cast<USHORT>(entry->item.afAttribute & SHORT1FROMMP(mp2)));
    }
    case MM_SETITEMATTR: {
      HWND where = NULLHANDLE;
      MenuEntry* entry = MenuObject::Find(hwnd, id, includeSubmenus, &where);
      if (!entry) return MRFROMLONG(FALSE);
      USHORT mask = SHORT1FROMMP(mp2);
      USHORT value = SHORT2FROMMP(mp2);
      // Only bits in the mask change: attribute 0x6001 with mask 0x4000 and value 0 becomes
      // 0x2001. Value bits outside the mask are ignored.
      auto attribute = static_cast<USHORT>((entry->item.afAttribute & ~mask) | (value & mask));
      // Setting what is already set succeeds without a notification.
      if (attribute != entry->item.afAttribute) {
        entry->item.afAttribute = attribute;
        NotifyChanged(where, kChangeMenu);
      }
      return MRFROMLONG(TRUE);
    }
    case MM_ISITEMVALID: {
      MenuEntry* entry = MenuObject::Find(hwnd, id, includeSubmenus, nullptr);
      return MRFROMLONG(entry && !(entry->item.afAttribute & MIA_DISABLED) ? TRUE : FALSE);
    }
    case MM_QUERYITEMTEXT:
    case MM_QUERYITEMTEXTLENGTH: {
      // Submenus are searched without being asked for, because the second half of mp1 holds the
      // buffer size here, not the flag.
      MenuEntry* entry = MenuObject::Find(hwnd, id, true, nullptr);
      if (!entry) return MRFROMSHORT(0);
      if (msg == MM_QUERYITEMTEXTLENGTH) {
        return MRFROMSHORT(static_cast<USHORT>(entry->text.size()));
      }
      USHORT cchMax = SHORT2FROMMP(mp1);
      auto* buffer = static_cast<char*>(PVOIDFROMMP(mp2));
      if (!buffer || cchMax == 0) return MRFROMSHORT(0);
      // One byte is kept for the terminating zero: "Print" with cchMax 4 gives "Pri" and the
      // result 3. A cchMax of 0 has to be refused above, as the subtraction would wrap around.
      std::size_t n = std::min<std::size_t>(entry->text.size(), cchMax - 1u);
      std::memcpy(buffer, entry->text.data(), n);
      buffer[n] = '\0';
      return MRFROMSHORT(static_cast<USHORT>(n));
    }
    case MM_SETITEMTEXT: {
      HWND where = NULLHANDLE;
      MenuEntry* entry = MenuObject::Find(hwnd, id, true, &where);
      if (!entry) return MRFROMLONG(FALSE);
      auto* text = static_cast<PCSZ>(PVOIDFROMMP(mp2));
      entry->text = text ? text : "";
      NotifyChanged(where, kChangeMenu);
      return MRFROMLONG(TRUE);
    }
    case MM_QUERYSELITEMID:
      return MRFROMSHORT(static_cast<USHORT>(MIT_NONE));
    case MM_SELECTITEM:
      return MRFROMLONG(TRUE);
    case MM_STARTMENUMODE:
      return MRFROMLONG(StartMenuMode(hwnd, *object) ? TRUE : FALSE);
    case MM_ENDMENUMODE:
      EndMenuMode(hwnd, *object);
      return MRFROMLONG(TRUE);
    case WM_SETFOCUS:
      // The first short of mp2 is FALSE when the window loses the focus, which takes the menu out
      // of menu mode.
      if (!SHORT1FROMMP(mp2)) MenuModeLost(hwnd, *object);
      return nullptr;
    case WM_TRANSLATEACCEL:
      // A menu has the focus in menu mode only, where the keys are its alone: the frame's
      // accelerators do not answer them.
      return MRFROMLONG(FALSE);
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm
