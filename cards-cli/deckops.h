#pragma once
// The deck as the commands use it: cardTable loaded from and saved to a card file through the
// desktop program's own reading and writing, its cards in the deck's order, and cards from
// outside (UTF-8, any length) made into the deck's records.

#include <string>
#include <vector>

#include "cards/cardtable.h"

namespace cardscli {

constexpr std::size_t kTabTextLimit = TAB_TEXT_SIZE - 1;
constexpr std::size_t kNotesLimit = NOTES_SIZE - 1;

// A card as it is outside the deck: UTF-8 texts of any length.
struct Card {
  std::string tab;
  std::string notes;
  bool operator==(const Card&) const = default;
};

// Loads the deck at `path` (`-`: standard input) into cardTable, repaired as the desktop program
// repairs a deck it opens. A deck that does not exist is empty when `mayBeNew`; a Problem when
// it cannot be read or is no card file.
void LoadDeck(const std::string& path, bool mayBeNew);
// Writes cardTable as the desktop program saves it (`-`: its bytes to standard output).
void SaveDeck(const std::string& path);

// Slots in the deck's order (case-insensitive by tab text).
std::vector<LONG> SlotsInOrder();
// Slots, in the deck's order, whose tab text equals `tab` as the deck compares them.
std::vector<LONG> SlotsWithTab(const std::string& tab);
Card CardAt(LONG slot);
// Every card in slot order, the order that rebuilds the same table when added again.
std::vector<Card> CardsInSlotOrder();

// A card outside made into a record: texts in code page 437, line breaks as line feeds, cut to
// the deck's limits. `changes` says each loss.
struct Prepared {
  CardRecord record;
  std::vector<std::string> changes;
};
Prepared Prepare(const Card& card);
// The card's tab text as messages show it.
std::string TabShown(const CardRecord& record);
// TRUE when both records hold the same tab text and notes.
bool SameCard(const CardRecord& a, const CardRecord& b);

}  // namespace cardscli
