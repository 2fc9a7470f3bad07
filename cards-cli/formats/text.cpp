/*
 * Appends each card to one string; notes that already end in a line feed get no second one.
 */
#include "cards-cli/formats/text.h"

namespace cardscli {

std::string WriteText(const std::vector<Card>& cards) {
  std::string out;
  for (const Card& card : cards) {
    if (!out.empty()) out += '\n';
    out += card.tab + "\n";
    if (!card.notes.empty()) out += card.notes + (card.notes.back() == '\n' ? "" : "\n");
  }
  return out;
}

}  // namespace cardscli
