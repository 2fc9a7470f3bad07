/*
 * Builds menu windows by inserting items with MM_INSERTITEM, creating each drop-down window before
 * the item that refers to it. Resource menus are filled recursively and the system menu from a
 * fixed list. The system menu's disabled items are first set from the frame flags, then recomputed
 * by UpdateSystemMenu from those flags and the frame's current style. WinPopupMenu takes an
 * existing menu, records where it opens, tells the owner and queues the driver call that shows it.
 */
#include "platform/pm/menu/menuload.h"

#include "platform/driver/driver.h"
#include "platform/pm/menu/menuobject.h"
#include "platform/pm/menu/popupmenu.h"
#include "platform/pm/system/anchorblocks.h"

namespace pm {

namespace {

bool FillMenu(HWND menu, const MenuItemDef* items, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const MenuItemDef& def = items[i];
    MENUITEM item{};
    item.iPosition = MIT_END;
    item.afStyle = def.style;
    item.afAttribute = def.attribute;
    item.id = def.id;
    // Marked disabled so that ChooseMenuItem refuses a separator like any other disabled item.
    if (def.style & MIS_SEPARATOR) item.afAttribute |= MIA_DISABLED;
    if (def.style & MIS_SUBMENU) {
      // The submenu is parented to HWND_OBJECT, so only its owner link ties it to the menu above;
      // code that climbs to the top of a menu tree follows that link. Its window id repeats the
      // item's id, which lets the holding item be found from the submenu.
      item.hwndSubMenu = WinCreateWindow(HWND_OBJECT, WC_MENU, nullptr, 0, 0, 0, 0, 0, menu,
                                         HWND_BOTTOM, def.id, nullptr, nullptr);
      // The submenu is filled before it is attached, and a failure at any depth is passed up to
      // CreateMenuFromDef.
      if (!item.hwndSubMenu || !FillMenu(item.hwndSubMenu, def.items, def.itemCount)) return false;
    }
    // The reply's low half is unsigned, so it is turned back into a SHORT to compare with the
    // negative error code.
    auto position =
        static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(menu, MM_INSERTITEM, &item, MPFROMP(def.text))));
    if (position == MIT_ERROR) return false;
  }
  return true;
}

struct SysItem {
  USHORT id;
  PCSZ text;
};

constexpr SysItem kSystemItems[] = {
    {SC_RESTORE, "~Restore"},   {SC_MOVE, "~Move"},         {SC_SIZE, "~Size"},
    {SC_MINIMIZE, "Mi~nimize"}, {SC_MAXIMIZE, "Ma~ximize"}, {SC_CLOSE, "~Close\tAlt+F4"},
};

HWND SystemDropDown(HWND frame) {
  HWND sysMenu = WinWindowFromID(frame, FID_SYSMENU);
  MENUITEM item{};
  // The drop-down is no child of the frame, so it has to be reached through the item that holds
  // it.
  if (!WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), &item)) return 0;
  return item.hwndSubMenu;
}

void SetDisabled(HWND menu, USHORT id, bool disabled) {
  // The first half is the mask and the second the value, so only MIA_DISABLED changes and other
  // attributes keep their state.
  WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE),
             MPFROM2SHORT(MIA_DISABLED, disabled ? MIA_DISABLED : 0));
}

}  // namespace

HWND CreateMenuFromDef(HWND parent, HWND owner, ULONG id, const MenuDef& def) {
  HWND menu = WinCreateWindow(parent, WC_MENU, nullptr, 0, 0, 0, 0, 0, owner, HWND_TOP, id, nullptr,
                              nullptr);
  if (!menu) return NULLHANDLE;
  // A half-filled menu is destroyed, so the caller gets a complete menu or NULLHANDLE.
  if (!FillMenu(menu, def.items, def.itemCount)) {
    WinDestroyWindow(menu);
    return NULLHANDLE;
  }
  return menu;
}

HWND CreateSystemMenu(HWND frame, ULONG frameFlags) {
  HWND menu = WinCreateWindow(frame, WC_MENU, nullptr, 0, 0, 0, 0, 0, frame, HWND_TOP, FID_SYSMENU,
                              nullptr, nullptr);
  if (!menu) return NULLHANDLE;
  HWND dropDown = WinCreateWindow(HWND_OBJECT, WC_MENU, nullptr, 0, 0, 0, 0, 0, menu, HWND_BOTTOM,
                                  SC_SYSMENU, nullptr, nullptr);
  for (const SysItem& sys : kSystemItems) {
    MENUITEM item{};
    item.iPosition = MIT_END;
    // MIS_SYSCOMMAND makes ChooseMenuItem post WM_SYSCOMMAND with the SC_ id instead of
    // WM_COMMAND.
    item.afStyle = MIS_TEXT | MIS_SYSCOMMAND;
    item.id = sys.id;
    WinSendMsg(dropDown, MM_INSERTITEM, &item, MPFROMP(sys.text));
  }
  MENUITEM top{};
  top.iPosition = MIT_END;
  top.afStyle = MIS_SUBMENU | MIS_SYSCOMMAND;
  top.id = SC_SYSMENU;
  top.hwndSubMenu = dropDown;
  WinSendMsg(menu, MM_INSERTITEM, &top, MPFROMP(""));
  SetDisabled(dropDown, SC_SIZE, !(frameFlags & FCF_SIZEBORDER));
  SetDisabled(dropDown, SC_MINIMIZE, !(frameFlags & FCF_MINBUTTON));
  SetDisabled(dropDown, SC_MAXIMIZE, !(frameFlags & FCF_MAXBUTTON));
  // Restore starts disabled and is enabled by UpdateSystemMenu once the frame is maximized or
  // minimized.
  SetDisabled(dropDown, SC_RESTORE, true);
  return menu;
}

void UpdateSystemMenu(HWND frame, ULONG frameFlags) {
  HWND dropDown = SystemDropDown(frame);
  if (!dropDown) return;
  ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
  bool maximized = (style & WS_MAXIMIZED) != 0;
  bool minimized = (style & WS_MINIMIZED) != 0;
  // A maximized frame with both buttons gets Restore and Minimize enabled and Maximize disabled.
  // Size is left as CreateSystemMenu set it.
  SetDisabled(dropDown, SC_RESTORE, !maximized && !minimized);
  SetDisabled(dropDown, SC_MINIMIZE, !(frameFlags & FCF_MINBUTTON) || minimized);
  SetDisabled(dropDown, SC_MAXIMIZE, !(frameFlags & FCF_MAXBUTTON) || maximized);
}

}  // namespace pm

HWND WinLoadMenu(HWND owner, HMODULE resource, ULONG id) {
  const ResourceSet* set = WinQueryResources(resource);
  if (!set || !WinIsWindow(NULLHANDLE, owner)) return NULLHANDLE;
  for (std::size_t i = 0; i < set->menuCount; ++i) {
    if (set->menus[i].id == id) return pm::CreateMenuFromDef(owner, owner, id, set->menus[i]);
  }
  return NULLHANDLE;
}

BOOL WinPopupMenu(HWND parent, HWND owner, HWND menu, LONG x, LONG y, LONG idItem, ULONG flags) {
  (void)idItem;
  if (!pm::MenuOf(menu) || !WinIsWindow(NULLHANDLE, owner)) return FALSE;
  if (parent != HWND_DESKTOP && !WinIsWindow(NULLHANDLE, parent)) return FALSE;
  // The owner link must be set first, since ChooseMenuItem later finds the receiver of the command
  // through it.
  WinSetOwner(menu, owner);
  pm::PopupMenuInfo info;
  info.parent = parent;
  info.owner = owner;
  info.x = x;
  info.y = y;
  info.flags = flags;
  pm::OpenPopup(menu, info);
  WinSendMsg(owner, WM_INITMENU,
             MPFROMSHORT(static_cast<USHORT>(WinQueryWindowUShort(menu, QWS_ID))),
             MPFROMHWND(menu));
  // Queued after WM_INITMENU has been handled, so the owner can adjust the items before the driver
  // shows them. The handle is captured by value because the call may run after this function
  // returns.
  pm::QueueDriverCall([menu](pm::Driver& d) { d.popupMenu(menu); });
  return TRUE;
}
