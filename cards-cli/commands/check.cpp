/*
 * Diagnoses a deck file and, for repair, mends it. Diagnose lays the file into the global
 * cardTable and lists what is wrong; Check reports that list, while Repair goes on to mend the
 * very table Diagnose left behind, so nothing may reload it in between. A repair in place saves
 * only after the damaged file has been copied aside.
 */
#include <cstring>
#include <filesystem>
#include <memory>

#include "base/fieldtext.h"
#include "cards-cli/charset.h"
#include "cards-cli/commands/commands.h"
#include "cards-cli/deckops.h"
#include "cards-cli/io.h"
#include "cards-cli/report.h"
#include "cards/cardfile.h"
#include "cards/deckrules.h"
#include "platform/os/filetype.h"

namespace cardscli {

namespace {

struct CheckOptions {
  std::string deck;
  // Filled by repair alone; empty means that the deck is repaired in place.
  std::string output;
};

// No problems means a well-formed deck. A count out of range is the one finding that makes a deck
// unrepairable.
struct Diagnosis {
  std::vector<std::string> problems;
  bool repairable = true;
};

// The field's size goes along because the tab text named here may be the very one that has no end.
std::string SlotNamed(LONG slot, const CardRecord& card) {
  const std::string tab(card.tabText, FieldTextLength(card.tabText, sizeof card.tabText));
  return "card in slot " + std::to_string(slot) + " " + Quoted(ToUtf8(tab));
}

// Lays the file's bytes over an empty table, as opening the deck does, and says what opening it
// would refuse or mend.
Diagnosis Diagnose(const std::string& deck, const std::string& bytes) {
  Diagnosis d;
  // Clearing first makes the missing tail of a short file read as zeros, and the smaller of the
  // two sizes keeps a long file from running past the table.
  std::memset(&cardTable, 0, sizeof cardTable);
  std::memcpy(&cardTable, bytes.data(), std::min(bytes.size(), sizeof cardTable));
  if (bytes.size() < sizeof cardTable)
    d.problems.push_back("is " + std::to_string(bytes.size()) + " bytes; a deck is " +
                         std::to_string(sizeof cardTable) + " (the rest reads as zeros)");
  else if (bytes.size() > sizeof cardTable)
    Tell(deck + ": the " + std::to_string(bytes.size() - sizeof cardTable) +
         " bytes past the deck are kept as they are");
  const DeckFaults faults = FindDeckFaults(cardTable);
  // The loop below indexes the cards by count, so a bad count must end the diagnosis here.
  if (faults.countOutOfRange) {
    d.problems.push_back("holds a count of " + std::to_string(cardTable.count) +
                         "; a deck holds 0 to " + std::to_string(CARD_SLOTS) + " cards");
    d.repairable = false;
    return d;
  }
  for (LONG slot = 0; slot < cardTable.count; ++slot) {
    const CardRecord& card = cardTable.cards[slot];
    // Bit n of each mask stands for slot n: slot 3 is tested with 1u << 3, which is 8.
    if (faults.unterminatedTabTexts & (1u << slot))
      d.problems.push_back(SlotNamed(slot, card) + ": the tab text has no end in its " +
                           std::to_string(sizeof card.tabText) + " bytes");
    if (faults.unterminatedNotes & (1u << slot))
      d.problems.push_back(SlotNamed(slot, card) + ": the notes have no end in their " +
                           std::to_string(sizeof card.notes) + " bytes");
  }
  if (faults.sortOrderBroken)
    d.problems.push_back("the sort order is not a permutation of the slots 0 to " +
                         std::to_string(cardTable.count - 1));
  // Standard input has no path whose attribute could be looked up.
  if (deck != "-" && !os::AttributeHasType(deck, CARD_FILE_TYPE))
    d.problems.push_back(std::string("has no type attribute \"") + CARD_FILE_TYPE + "\"");
  return d;
}

int Check(const CheckOptions& o) {
  const Diagnosis d = Diagnose(o.deck, ReadInput(o.deck));
  for (const std::string& problem : d.problems)
    Say(Shown(o.deck) + ": " + problem);
  if (d.problems.empty())
    Tell(Shown(o.deck) + ": a well-formed deck of " + std::to_string(cardTable.count) +
         (cardTable.count == 1 ? " card" : " cards"));
  return d.problems.empty() ? 0 : 1;
}

int Repair(const CheckOptions& o) {
  const Diagnosis d = Diagnose(o.deck, ReadInput(o.deck));
  // An unrepairable diagnosis has at least the count among its problems, so front() has something
  // to return.
  if (!d.repairable) throw Problem(Shown(o.deck) + ": cannot be repaired: " + d.problems.front());
  const bool inPlace = o.output.empty();
  // With -o even a well-formed deck goes on to be saved, so that the output asked for exists.
  if (d.problems.empty() && inPlace) {
    Tell(o.deck + ": a well-formed deck; nothing to repair");
    return 0;
  }
  for (const std::string& problem : d.problems)
    Tell(Shown(o.deck) + ": " + problem);
  MakeWellFormed(&cardTable);
  if (inPlace) {
    const std::string kept = o.deck + ".damaged";
    std::error_code error;
    // Without options copy_file fails when the target exists, so a copy kept from an earlier
    // repair is not overwritten and the deck stays untouched.
    if (!std::filesystem::copy_file(o.deck, kept, error))
      throw Problem(kept + ": the damaged deck cannot be kept there: " + error.message() +
                    "; nothing repaired");
    Tell(o.deck + ": the damaged deck is kept as " + kept);
  }
  SaveDeck(inPlace ? o.deck : o.output);
  return 0;
}

}  // namespace

void AddCheckCommands(CLI::App& app, Run* run) {
  // The parser writes into these options after this function has returned; the callbacks' shared
  // pointers keep them alive.
  auto o = std::make_shared<CheckOptions>();
  CLI::App* check = app.add_subcommand("check", "Says whether a file is a well-formed deck");
  AddDeckOption(check, &o->deck, DeckUse::Read);
  check->callback([run, o] { *run = [o] { return Check(*o); }; });

  CLI::App* repair = app.add_subcommand(
      "repair", "Repairs a damaged deck, keeping the damaged file as DECK.damaged");
  AddDeckOption(repair, &o->deck, DeckUse::Read);
  repair->add_option("-o,--output", o->output,
                     "Write the repaired deck here instead (- for standard output)");
  repair->callback([run, o] {
    // Without -o the repair would be in place, and standard input has no file to copy or rewrite.
    // Thrown during parsing, this counts as a wrong command line.
    if (o->deck == "-" && o->output.empty())
      throw CLI::ValidationError("DECK", "a deck from standard input is repaired with -o");
    *run = [o] { return Repair(*o); };
  });
}

}  // namespace cardscli
