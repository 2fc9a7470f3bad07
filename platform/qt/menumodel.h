#pragma once
// Reads a core menu (its items, submenus, texts and attributes) through the menu messages.

#include <QString>
#include <vector>

#include "platform/pm/pmwin.h"

namespace pm::qt {

struct MenuEntry {
  USHORT id = 0;
  USHORT style = 0;      // MIS_*
  USHORT attribute = 0;  // MIA_*
  HWND submenu = NULLHANDLE;
  QString text;                  // with Qt's ampersand mnemonic; a tab before the shortcut legend
  std::vector<MenuEntry> items;  // the submenu's

  bool separator() const { return (style & MIS_SEPARATOR) != 0; }
  bool enabled() const { return (attribute & MIA_DISABLED) == 0; }
  bool checked() const { return (attribute & MIA_CHECKED) != 0; }
};

std::vector<MenuEntry> ReadMenu(HWND menu);

}  // namespace pm::qt
