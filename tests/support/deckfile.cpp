/*
 * Converts lists of cards to the fixed table a card file holds, and back. CardFileBytes and
 * WriteDeckFile both build that table through TableOf, which fills the slots in list order and
 * then has the sort order rebuilt. DeckInFile goes the other way, following sortOrder.
 */
#include "tests/support/deckfile.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "cards/cardfile.h"
#include "tests/support/filebytes.h"

namespace tessary::testing {

namespace {

CardTable TableOf(const std::vector<Card>& cards) {
  if (cards.size() > CARD_SLOTS) throw std::invalid_argument("a card file holds 20 cards");
  CardTable table{};
  table.count = static_cast<LONG>(cards.size());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    CopyText(table.cards[i].tabText, sizeof table.cards[i].tabText, cards[i].tab);
    CopyText(table.cards[i].notes, sizeof table.cards[i].notes, cards[i].notes);
  }
  RebuildSortOrder(&table);
  return table;
}

}  // namespace

void CopyText(char* field, std::size_t size, const std::string& text) {
  std::memset(field, 0, size);
  // One byte stays NUL: a field of 5 given "abcdef" holds "abcd". A size of 0 would wrap around in
  // the subtraction.
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

std::string CardFileBytes(const std::vector<Card>& cardsInSlotOrder) {
  const CardTable table = TableOf(cardsInSlotOrder);
  return std::string(reinterpret_cast<const char*>(&table), sizeof table);
}

void WriteDeckFile(const std::string& path, const std::vector<Card>& cardsInSlotOrder) {
  // WriteCardFile takes only a path, so the global table is swapped for the call and put back
  // before a failure is thrown.
  const CardTable saved = cardTable;
  cardTable = TableOf(cardsInSlotOrder);
  const BOOL written = WriteCardFile(path.c_str());
  cardTable = saved;
  if (!written) throw std::runtime_error("cannot write the card file " + path);
}

std::vector<Card> DeckInFile(const std::string& path) {
  const std::string bytes = ReadFileBytes(path);
  CardTable table{};
  // A short file leaves the rest zero, so an empty one yields no cards.
  std::memcpy(&table, bytes.data(), std::min(bytes.size(), sizeof table));
  std::vector<Card> cards;
  for (LONG k = 0; k < table.count && k < CARD_SLOTS; ++k) {
    // The modulo keeps a damaged index inside the array.
    const CardRecord& card = table.cards[table.cards[k].sortOrder % CARD_SLOTS];
    cards.push_back({std::string(card.tabText, strnlen(card.tabText, sizeof card.tabText)),
                     std::string(card.notes, strnlen(card.notes, sizeof card.notes))});
  }
  return cards;
}

}  // namespace tessary::testing
