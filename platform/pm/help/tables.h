#pragma once
// Reading a program's help tables: which help subtable and extended-help panel belong to an
// application window, and which panel an item of that window names.

#include <optional>

#include "platform/pm/resource.h"

namespace pm {

// The help table as given in HELPINIT: 0xFFFF in the high 16 bits of the pointer and the table's
// resource id in the low 16 bits, read from `module`'s resources. Null when there is no such
// table; `valid` is false when the value names a table that is not there.
const HelpTableDef* ResolveHelpTable(const void* table, HMODULE module, bool* valid);

// The entry for the application window with this window id.
const HelpTableEntryDef* FindHelpEntry(const HelpTableDef* table, USHORT windowId);

// The panel the entry's subtable names for an item (a menu item or a control's id).
std::optional<USHORT> FindHelpSubItem(HMODULE module, const HelpTableEntryDef& entry, USHORT item);

}  // namespace pm
