/*
 * Copies the program's string and message tables into vectors, lets chained calls erase entries by
 * id, and has install() hand the result to WinSetResources.
 */
#include "tests/support/damagedresources.h"

#include "resources/resources.h"

namespace scenario {

namespace {

void Remove(std::vector<StringDef>& table, USHORT id) {
  std::erase_if(table, [id](const StringDef& entry) { return entry.id == id; });
}

}  // namespace

DamagedResources::DamagedResources()
    : strings_(tessaryResources.strings, tessaryResources.strings + tessaryResources.stringCount),
      messages_(tessaryResources.messages,
                tessaryResources.messages + tessaryResources.messageCount),
      set_(tessaryResources) {}

DamagedResources& DamagedResources::withoutString(USHORT id) {
  Remove(strings_, id);
  return *this;
}

DamagedResources& DamagedResources::withoutMessage(USHORT id) {
  Remove(messages_, id);
  return *this;
}

DamagedResources& DamagedResources::withoutAccelerators() {
  set_.accelTableCount = 0;
  return *this;
}

void DamagedResources::install() {
  // The pointers and counts are taken only here, after the erasing has changed them. They point
  // into this object's vectors, so nothing may be removed once the set is installed.
  set_.strings = strings_.data();
  set_.stringCount = strings_.size();
  set_.messages = messages_.data();
  set_.messageCount = messages_.size();
  WinSetResources(&set_);
}

}  // namespace scenario
