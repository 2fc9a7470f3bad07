// Any bytes as a help library: a library read has panels, each link leads to a panel it holds,
// the index names panels it holds in order, and panel numbers are unique.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "fuzz/require.h"
#include "platform/pm/help/library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto library = pm::HelpLibrary::Parse(text);
  if (!library) return 0;
  Require(!library->panels().empty());
  std::set<USHORT> ids;
  for (const pm::HelpPanel& panel : library->panels()) {
    Require(panel.id != 0 && !panel.title.empty() && ids.insert(panel.id).second);
    Require(library->find(panel.id) == &panel);
  }
  for (const pm::HelpPanel& panel : library->panels()) {
    for (const pm::HelpParagraph& paragraph : panel.body) {
      for (const pm::HelpSpan& span : paragraph.spans)
        Require(span.panel == 0 || library->find(span.panel) != nullptr);
      pm::ParagraphText(paragraph);
    }
  }
  for (const pm::HelpIndexEntry& entry : library->index())
    Require(!entry.term.empty() && library->find(entry.panel) != nullptr);
  return 0;
}
