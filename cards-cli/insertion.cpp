/*
 * Takes cards from outside through steps that share one vector of Placed: PrepareAll fills it,
 * MarkDuplicates and InsertPlaced change the outcomes, and ReportPlaced reads them. Duplicates
 * must be marked before inserting, since afterwards each added card would match itself in
 * cardTable.
 */
#include "cards-cli/insertion.h"

#include <cstdio>

#include "cards-cli/report.h"
#include "cards/deckrules.h"

namespace cardscli {

std::string Naming(const Incoming& from, const Prepared& prepared) {
  std::string name = from.source.empty() ? "" : from.source + ": ";
  if (!from.source.empty()) name += "card " + std::to_string(from.number) + " ";
  return name + TabShown(prepared.record);
}

std::vector<Placed> PrepareAll(const std::vector<Incoming>& cards, bool strict) {
  std::vector<Placed> placed;
  std::size_t changed = 0;
  for (const Incoming& card : cards) {
    // Added is the starting outcome; the later steps overwrite it for cards that do not go in.
    placed.push_back({card, Prepare(card.card), Outcome::Added});
    const Placed& last = placed.back();
    if (last.prepared.changes.empty()) continue;
    ++changed;
    for (const std::string& change : last.prepared.changes)
      Say(Naming(last.from, last.prepared) + ": " + change);
  }
  if (strict && changed > 0)
    throw Problem(std::to_string(changed) + (changed == 1 ? " card" : " cards") +
                  " would change in the deck; nothing was added (--strict)");
  return placed;
}

void MarkDuplicates(std::vector<Placed>* cards) {
  for (std::size_t i = 0; i < cards->size(); ++i) {
    Placed& card = (*cards)[i];
    bool seen = false;
    for (LONG slot = 0; slot < cardTable.count && !seen; ++slot)
      seen = SameCard(cardTable.cards[slot], card.prepared.record);
    // Earlier cards of the batch are not in the table yet, so they are compared here: of three
    // equal new cards, the first stays Added and the other two become Duplicate.
    for (std::size_t j = 0; j < i && !seen; ++j)
      seen = (*cards)[j].outcome != Outcome::Duplicate &&
             SameCard((*cards)[j].prepared.record, card.prepared.record);
    if (seen) card.outcome = Outcome::Duplicate;
  }
}

void InsertPlaced(std::vector<Placed>* cards) {
  for (Placed& card : *cards) {
    if (card.outcome == Outcome::Duplicate) continue;
    // AddCardTo returns silently when the table has no slot left, so room is checked first; going
    // on instead of stopping marks each remaining card that is no duplicate as Refused.
    if (!DeckTakesAnotherCard(cardTable)) {
      card.outcome = Outcome::Refused;
      continue;
    }
    AddCardTo(&cardTable, card.prepared.record);
  }
}

// A dry run prints each outcome on standard output; otherwise skips and refusals go to standard
// error, and additions are told in verbose mode.
bool ReportPlaced(const std::vector<Placed>& cards, bool dryRun) {
  bool refused = false;
  for (const Placed& card : cards) {
    const std::string name = Naming(card.from, card.prepared);
    switch (card.outcome) {
      case Outcome::Added:
        if (dryRun)
          std::printf("add %s\n", name.c_str());
        else
          Tell("added " + name);
        break;
      case Outcome::Duplicate:
        if (dryRun)
          std::printf("skip %s: the deck holds the same card\n", name.c_str());
        else
          Say(name + ": skipped, the deck holds the same card");
        break;
      case Outcome::Refused:
        refused = true;
        if (dryRun)
          std::printf("refuse %s: the deck is full\n", name.c_str());
        else
          Say(name + ": refused, the deck is full (" + std::to_string(MAX_INSERTED_CARDS) +
              " cards)");
        break;
    }
  }
  return refused;
}

}  // namespace cardscli
