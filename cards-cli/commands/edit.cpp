/*
 * Adds one card to a deck or removes cards by their tab text. Both commands load the deck into the
 * global cardTable, change it there and save it last, so a problem on the way leaves the file as
 * it was. Add goes through the same steps as an import: prepare, mark duplicates, insert, report.
 */
#include <algorithm>
#include <memory>

#include "cards-cli/commands/commands.h"
#include "cards-cli/deckops.h"
#include "cards-cli/insertion.h"
#include "cards-cli/io.h"
#include "cards-cli/report.h"

namespace cardscli {

namespace {

// Shared by both commands: notes and strict belong to add, all to remove.
struct EditOptions {
  std::string deck;
  std::string tab;
  std::string notes;
  bool strict = false;
  bool all = false;
};

int Add(const EditOptions& o) {
  LoadDeck(o.deck, true);
  const std::string notes = o.notes == "-" ? ReadInput("-") : o.notes;
  // A list of one card, with no file name and the number 1.
  std::vector<Placed> cards = PrepareAll({{"", 1, {o.tab, notes}}}, o.strict);
  MarkDuplicates(&cards);
  InsertPlaced(&cards);
  if (ReportPlaced(cards, false)) return 1;
  // When the card was not added there is nothing new to write, and the command still ends with 0.
  if (cards[0].outcome == Outcome::Added) SaveDeck(o.deck);
  return 0;
}

int Remove(const EditOptions& o) {
  LoadDeck(o.deck, false);
  std::vector<LONG> slots = SlotsWithTab(o.tab);
  if (slots.empty()) throw Problem(o.deck + ": no card " + Quoted(o.tab));
  if (slots.size() > 1 && !o.all) {
    // Each candidate is shown with the first line of its notes, to tell them apart; without a line
    // break find gives npos and substr takes the notes whole.
    for (LONG slot : slots) {
      const Card card = CardAt(slot);
      const std::string first = card.notes.substr(0, card.notes.find('\n'));
      Say(o.deck + ": " + Quoted(card.tab) + (first.empty() ? "" : ": " + first));
    }
    throw Problem(o.deck + ": " + std::to_string(slots.size()) + " cards have the tab text " +
                  Quoted(o.tab) + "; nothing removed (--all removes them all)");
  }
  // Higher slots first, so that the lower ones stay where they are.
  std::sort(slots.rbegin(), slots.rend());
  for (LONG slot : slots) {
    // Said before the removal, while the slot still holds this card.
    Tell("removed " + TabShown(cardTable.cards[slot]) + " from " + o.deck);
    RemoveCard(slot);
  }
  // One save after all the removals, so the file never holds a deck with only some of them done.
  SaveDeck(o.deck);
  return 0;
}

}  // namespace

void AddEditCommands(CLI::App& app, Run* run) {
  auto o = std::make_shared<EditOptions>();
  CLI::App* add = app.add_subcommand("add", "Adds a card, creating the deck when there is none");
  AddDeckOption(add, &o->deck, DeckUse::Changed);
  add->add_option("TAB", o->tab, "The tab text (at most 20 characters)")->required();
  add->add_option("NOTES", o->notes,
                  "The notes (at most 490 characters; - reads them from standard input)");
  add->add_flag("--strict", o->strict, "Refuse a card that would change in the deck");
  add->callback([run, o] { *run = [o] { return Add(*o); }; });

  CLI::App* remove = app.add_subcommand("remove", "Removes the card with a tab text");
  AddDeckOption(remove, &o->deck, DeckUse::Changed);
  remove->add_option("TAB", o->tab, "The tab text, in any case")->required();
  remove->add_flag("--all", o->all, "Remove every card with that tab text");
  remove->callback([run, o] { *run = [o] { return Remove(*o); }; });
}

}  // namespace cardscli
