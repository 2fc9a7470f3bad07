#pragma once
// Adding cards from outside to cardTable with the deck's rules, shared by add and import: each
// card is prepared for the deck, a card the deck already holds is skipped, and a card the deck
// has no room for is refused.

#include <string>
#include <vector>

#include "cards-cli/deckops.h"

namespace cardscli {

// A card and where it came from, for the messages.
struct Incoming {
  std::string source;  // the file it was read from, empty for the command line
  std::size_t number;  // its place in that file, from 1
  Card card;
};

enum class Outcome { Added, Duplicate, Refused };

struct Placed {
  Incoming from;
  Prepared prepared;
  Outcome outcome;
};

// The message prefix that names a card: `contacts.vcf: card 3 "Smith"`.
std::string Naming(const Incoming& from, const Prepared& prepared);

// Prepares every card; with `strict`, a Problem when any would change (each change said first).
std::vector<Placed> PrepareAll(const std::vector<Incoming>& cards, bool strict);
// Marks the cards the deck (or an earlier card) already holds as duplicates.
void MarkDuplicates(std::vector<Placed>* cards);
// Adds the cards not marked, in order, until the deck is full; the rest are marked refused.
void InsertPlaced(std::vector<Placed>* cards);
// Says each change, skip and refusal; TRUE when a card was refused.
bool ReportPlaced(const std::vector<Placed>& cards, bool dryRun);

}  // namespace cardscli
