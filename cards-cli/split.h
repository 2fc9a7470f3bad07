#pragma once
// Cards that do not fit in one deck, shared out over several: in the deck's order, a letter's
// cards kept together where they fit, each deck named after its first and last letter
// (contacts-A-F.crd).

#include <string>
#include <vector>

#include "cards/cardtable.h"

namespace cardscli {

struct SplitDeck {
  std::string path;
  std::vector<CardRecord> cards;  // in the deck's order
};

// The decks for `cards` beside `deck` (a trailing .crd is dropped from its name).
std::vector<SplitDeck> SplitCards(const std::string& deck, std::vector<CardRecord> cards);

}  // namespace cardscli
