/*
 * Finds help resources by linear search in which the first match wins, so a later duplicate id is
 * not reached. The lookups build on each other: the resolved table yields the window's entry, and
 * the entry's subtable id yields the panel. Returned pointers refer into the resource data itself.
 */
#include "platform/pm/help/tables.h"

#include <cstdint>

namespace pm {

const HelpTableDef* ResolveHelpTable(const void* table, HMODULE module, bool* valid) {
  *valid = true;
  // Having no table is a valid state, told apart from a broken reference by `valid` staying true.
  if (table == nullptr) return nullptr;
  const auto value = reinterpret_cast<std::uintptr_t>(table);
  const ResourceSet* resources = WinQueryResources(module);
  // For example 0xFFFF0064 names table 0x64, which is 100. With 64-bit pointers the bits above the
  // low 32 must be zero to match.
  if ((value >> 16) == 0xFFFF && resources != nullptr) {
    const auto id = static_cast<USHORT>(value & 0xFFFF);
    for (std::size_t i = 0; i < resources->helpTableCount; ++i)
      if (resources->helpTables[i].id == id) return &resources->helpTables[i];
  }
  *valid = false;
  return nullptr;
}

const HelpTableEntryDef* FindHelpEntry(const HelpTableDef* table, USHORT windowId) {
  if (table == nullptr) return nullptr;
  for (std::size_t i = 0; i < table->count; ++i)
    if (table->entries[i].window == windowId) return &table->entries[i];
  return nullptr;
}

std::optional<USHORT> FindHelpSubItem(HMODULE module, const HelpTableEntryDef& entry, USHORT item) {
  const ResourceSet* resources = WinQueryResources(module);
  if (resources == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < resources->helpSubTableCount; ++i) {
    const HelpSubTableDef& sub = resources->helpSubTables[i];
    if (sub.id != entry.subTable) continue;
    for (std::size_t j = 0; j < sub.count; ++j)
      if (sub.items[j].item == item) return sub.items[j].panel;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace pm
