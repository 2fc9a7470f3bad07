#pragma once
// Building menus: from a menu resource, and the system menu every titled frame and dialog has.

#include "platform/pm/resource.h"

namespace pm {

// A menu window with the items of a resource, submenus included; NULLHANDLE on failure.
HWND CreateMenuFromDef(HWND parent, HWND owner, ULONG id, const MenuDef& def);
// The system menu: one submenu item SC_SYSMENU whose drop-down holds Restore, Move, Size,
// Minimize, Maximize and Close, the ones the frame cannot do disabled.
HWND CreateSystemMenu(HWND frame, ULONG frameFlags);
// Enables Restore, Minimize and Maximize as the frame's state allows.
void UpdateSystemMenu(HWND frame, ULONG frameFlags);

}  // namespace pm
