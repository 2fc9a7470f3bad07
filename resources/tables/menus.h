/*
 * Describes the menu bar and the pop-up menu as nested compile-time tables. Command, Separator and
 * Submenu each make one item, and a submenu item points at an array that must be defined before
 * it. The ids chosen here arrive at the client window as WM_COMMAND and are looked up in its
 * command table, so a new item needs an entry there too.
 */
#pragma once
// The menu bar and the pop-up menu.

#include <iterator>

#include "platform/pm/resource.h"
#include "resources/ids.h"

namespace res {

inline constexpr MenuItemDef Command(USHORT id, PCSZ text) {
  return {id, MIS_TEXT, 0, text, nullptr, 0};
}

inline constexpr MenuItemDef Separator() {
  // Disabled as well as drawn as a line, so it cannot be chosen and its id 0 never arrives as a
  // command.
  return {0, MIS_SEPARATOR, MIA_DISABLED, nullptr, nullptr, 0};
}

template <std::size_t N>
constexpr MenuItemDef Submenu(USHORT id, PCSZ text, const MenuItemDef (&items)[N]) {
  // The submenu's own id is not a command; it tells the client which menu is about to open in
  // WM_INITMENU.
  return {id, MIS_TEXT | MIS_SUBMENU, 0, text, items, N};
}

inline constexpr MenuItemDef kFileMenu[] = {
    Command(IDM_FILE_NEW, "~New"),        Command(IDM_FILE_OPEN, "~Open..."),           Separator(),
    Command(IDM_FILE_SAVE, "~Save"),      Command(IDM_FILE_SAVEAS, "Save ~as..."),      Separator(),
    Command(IDM_PRINT_ALL, "Print ~All"), Command(IDM_PRINT_CURRENT, "~Print Current"),
};

// The text after the tab only shows the key. The keys themselves are bound in kFrameAccels, so a
// change must be made in both places.
inline constexpr MenuItemDef kEditMenu[] = {
    Command(IDM_EDIT_UNDO, "~Undo\tAlt+Backspace"),
    Separator(),
    Command(IDM_EDIT_CUT, "Cu~t\tShift+Delete"),
    Command(IDM_EDIT_COPY, "~Copy\tCtrl+Insert"),
    Command(IDM_EDIT_PASTE, "~Paste\tShift+Insert"),
    Separator(),
    Command(IDM_EDIT_CLEAR, "Cl~ear\tDelete"),
    Command(IDM_EDIT_CARDTOCLIP, "Card to Clipboard"),
};

inline constexpr MenuItemDef kOptionsMenu[] = {
    Command(IDM_OPTIONS_COLORS, "~Colors..."),
    Command(IDM_OPTIONS_FONT, "~Font..."),
};

inline constexpr MenuItemDef kHelpMenu[] = {
    Command(IDM_HELP_INDEX, "Help ~index"),
    Command(IDM_HELP_GENERAL, "~General help"),
    Command(IDM_HELP_USING, "~Using help"),
    Command(IDM_HELP_KEYS, "~Keys"),
    Separator(),
    Command(IDM_HELP_PRODUCTINFO, "~Product information"),
};

// New, Delete and Find have no submenu and act as soon as they are chosen.
inline constexpr MenuItemDef kMenuBar[] = {
    Submenu(IDM_FILE, "~File", kFileMenu),
    Submenu(IDM_EDIT, "~Edit", kEditMenu),
    Submenu(IDM_OPTIONS, "~Options", kOptionsMenu),
    Command(IDM_CARD_NEW, "~New"),
    Command(IDM_CARD_DELETE, "~Delete"),
    Command(IDM_CARD_FIND, "~Find"),
    Submenu(IDM_HELP, "~Help", kHelpMenu),
};

// Uses the same ids as the File menu's print items, so both routes run the same handlers.
inline constexpr MenuItemDef kPopupMenu[] = {
    Command(IDM_PRINT_ALL, "Print ~All"),
    Command(IDM_PRINT_CURRENT, "~Print Current"),
};

// ID_RESOURCE is also the id of the accelerator table; menus and accelerators are kept in separate
// tables, so the two do not clash.
inline constexpr MenuDef kMenus[] = {
    {ID_RESOURCE, kMenuBar, std::size(kMenuBar)},
    {ID_POPUPMENU, kPopupMenu, std::size(kPopupMenu)},
};

}  // namespace res
