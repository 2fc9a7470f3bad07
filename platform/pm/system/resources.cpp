// The program's resource set, installed once, and the strings and messages of its tables. Both
// loads copy the text cut to the caller's buffer and report its length, so 0 means "not loaded"
// to the caller.

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/pm/resource.h"

namespace {

std::atomic<const ResourceSet*> gResources{nullptr};

LONG LoadTableText(const StringDef* table, std::size_t count, ULONG id, LONG cchMax, PSZ buffer) {
  if (table == nullptr || buffer == nullptr || cchMax <= 0) return 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (table[i].id != id || table[i].text == nullptr) continue;
    const std::size_t length =
        std::min<std::size_t>(std::strlen(table[i].text), static_cast<std::size_t>(cchMax - 1));
    std::memcpy(buffer, table[i].text, length);
    buffer[length] = '\0';
    return static_cast<LONG>(length);
  }
  return 0;
}

}  // namespace

void WinSetResources(const ResourceSet* resources) {
  gResources.store(resources);
}

const ResourceSet* WinQueryResources(HMODULE module) {
  return module == 0 ? gResources.load() : nullptr;
}

LONG WinLoadString(HAB hab, HMODULE resource, ULONG id, LONG cchMax, PSZ buffer) {
  (void)hab;
  const ResourceSet* set = WinQueryResources(resource);
  if (set == nullptr) return 0;
  return LoadTableText(set->strings, set->stringCount, id, cchMax, buffer);
}

LONG WinLoadMessage(HAB hab, HMODULE resource, ULONG id, LONG cchMax, PSZ buffer) {
  (void)hab;
  const ResourceSet* set = WinQueryResources(resource);
  if (set == nullptr) return 0;
  return LoadTableText(set->messages, set->messageCount, id, cchMax, buffer);
}
