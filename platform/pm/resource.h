#pragma once
// The form in which a program hands its resources to the window system: plain constant tables,
// addressed by id as the Win*Load* calls ask for them. Module handle 0 names the set installed
// with WinSetResources.

#include <cstddef>

#include "platform/pm/pmwin.h"

struct MenuItemDef {
  USHORT id;                 // 0 for a separator
  USHORT style;              // MIS_TEXT, MIS_SEPARATOR, MIS_SUBMENU ...
  USHORT attribute;          // MIA_DISABLED, MIA_CHECKED ...
  PCSZ text;                 // tilde marks the mnemonic, a tab separates the shortcut legend
  const MenuItemDef* items;  // the submenu's items, for MIS_SUBMENU
  std::size_t itemCount;
};

struct MenuDef {
  USHORT id;
  const MenuItemDef* items;
  std::size_t itemCount;
};

struct AccelDef {
  USHORT fs;   // AF_VIRTUALKEY, AF_SHIFT, AF_CONTROL, AF_ALT, AF_CHAR ...
  USHORT key;  // a VK_ code, or a character for AF_CHAR
  USHORT cmd;
};

struct AccelTableDef {
  USHORT id;
  const AccelDef* entries;
  std::size_t count;
};

// A presentation parameter attached to a dialog or control at creation.
struct PresParamDef {
  ULONG id;  // PP_BACKGROUNDCOLOR ...
  ULONG cb;
  const void* value;
};

// Coordinates are dialog units, x and y of the lower-left corner relative to the owner (for the
// dialog frame) or to the dialog (for a control).
struct DlgItemDef {
  PCSZ className;  // WC_STATIC, WC_ENTRYFIELD, WC_BUTTON, WC_COMBOBOX, WC_MLE ...
  USHORT id;       // 0xFFFF where the template gives none
  PCSZ text;
  ULONG style;
  SHORT x, y, cx, cy;
  const PresParamDef* presParams;
  std::size_t presParamCount;
};

struct DlgTemplateDef {
  USHORT id;
  PCSZ title;
  ULONG frameFlags;  // FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER [| FCF_NOBYTEALIGN]
  ULONG style;       // WS_VISIBLE ...
  SHORT x, y, cx, cy;
  const DlgItemDef* items;
  std::size_t itemCount;
  const PresParamDef* presParams;
  std::size_t presParamCount;
};

struct StringDef {
  USHORT id;
  PCSZ text;
};

struct HelpSubItemDef {
  USHORT item;
  USHORT panel;
};

struct HelpSubTableDef {
  USHORT id;
  const HelpSubItemDef* items;
  std::size_t count;
  USHORT wordsPerItem;  // 2: item and panel
};

struct HelpTableEntryDef {
  USHORT window;    // application window id
  USHORT subTable;  // help subtable id
  USHORT extendedPanel;
};

struct HelpTableDef {
  USHORT id;
  const HelpTableEntryDef* entries;
  std::size_t count;
};

struct IconDef {
  USHORT id;
  PCSZ svg;  // a scalable image
};

struct ResourceSet {
  const StringDef* strings;
  std::size_t stringCount;
  const StringDef* messages;
  std::size_t messageCount;
  const MenuDef* menus;
  std::size_t menuCount;
  const AccelTableDef* accelTables;
  std::size_t accelTableCount;
  const DlgTemplateDef* dialogs;
  std::size_t dialogCount;
  const HelpTableDef* helpTables;
  std::size_t helpTableCount;
  const HelpSubTableDef* helpSubTables;
  std::size_t helpSubTableCount;
  const IconDef* icons;
  std::size_t iconCount;
};

// Installs the program's resources as module 0; called before WinInitialize.
void WinSetResources(const ResourceSet* resources);
const ResourceSet* WinQueryResources(HMODULE module);
