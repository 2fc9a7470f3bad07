/*
 * Finds a panel by scanning in file order, null when none matches, and flattens paragraphs by
 * joining span texts.
 */
#include "platform/pm/help/library.h"

namespace pm {

const HelpPanel* HelpLibrary::find(USHORT id) const {
  for (const HelpPanel& panel : panels_)
    if (panel.id == id) return &panel;
  return nullptr;
}

std::string ParagraphText(const HelpParagraph& paragraph) {
  std::string text;
  for (const HelpSpan& span : paragraph.spans)
    text += span.text;
  return text;
}

}  // namespace pm
