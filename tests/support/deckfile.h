#pragma once
// Card files for tests, the benchmark and the screenshots: made from a list of cards and written
// by the program's own card file writer, so that they carry its type attribute as a saved deck
// does. No test framework here: the benchmark builds this file too.

#include <cstddef>
#include <string>
#include <vector>

namespace tessary::testing {

struct Card {
  std::string tab;
  std::string notes;
  bool operator==(const Card&) const = default;
};

// Copies text into a fixed field, cut to fit and padded with NULs.
void CopyText(char* field, std::size_t size, const std::string& text);

// The card file's bytes for these cards in slot order (at most the file's 20), in sort order by
// their tab texts.
std::string CardFileBytes(const std::vector<Card>& cardsInSlotOrder);
// Writes them as a card file. Throws std::runtime_error when it cannot; the program's card table
// is as it was. Not while the program runs.
void WriteDeckFile(const std::string& path, const std::vector<Card>& cardsInSlotOrder);
// The cards of a card file in sort order.
std::vector<Card> DeckInFile(const std::string& path);

}  // namespace tessary::testing
