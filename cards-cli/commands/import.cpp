/*
 * Reads cards from files and puts them into a deck. Import loads the deck into the global
 * cardTable, prepares all the incoming cards and marks the duplicates; then it either inserts them
 * into that table or, with --split and too many cards for one deck, leaves them to ImportSplit.
 * All input is read before the first write, so a file that cannot be read changes no deck. A dry
 * run takes the same path but prints the writes instead.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "cards-cli/commands/commands.h"
#include "cards-cli/deckops.h"
#include "cards-cli/formats/format.h"
#include "cards-cli/insertion.h"
#include "cards-cli/io.h"
#include "cards-cli/report.h"
#include "cards-cli/split.h"
#include "cards/deckrules.h"

namespace cardscli {

namespace {

struct ImportOptions {
  std::string deck;
  std::vector<std::string> files;
  std::string format;  // empty: told from each file's content
  bool dryRun = false;
  bool split = false;
  bool strict = false;
};

std::vector<Incoming> ReadAll(const ImportOptions& o) {
  std::vector<Incoming> cards;
  for (const std::string& file : o.files) {
    const std::string text = ReadInput(file);
    // Told for each file separately, so one import can mix formats when none is given.
    const Format format = o.format.empty() ? FormatOf(text) : FormatNames().at(o.format);
    // Starts again for each file, so that file and number together point to one card, the first
    // being 1.
    std::size_t number = 0;
    for (Card& card : ReadCards(format, text, Shown(file)))
      cards.push_back({Shown(file), ++number, std::move(card)});
  }
  return cards;
}

// Writes the deck's cards and the new ones over as many decks as they need; none is written
// over an existing file.
int ImportSplit(const ImportOptions& o, const std::vector<Placed>& placed) {
  // Copied out because the loop below clears cardTable and fills it anew for each deck.
  std::vector<CardRecord> all(cardTable.cards, cardTable.cards + cardTable.count);
  for (const Placed& card : placed)
    if (card.outcome != Outcome::Duplicate) all.push_back(card.prepared.record);
  const std::vector<SplitDeck> decks = SplitCards(o.deck, all);
  // A pass of its own before any write: checked one by one while writing, an existing later deck
  // would leave the earlier ones behind.
  for (const SplitDeck& deck : decks)
    if (std::filesystem::exists(deck.path))
      throw Problem(deck.path + ": exists; no deck was written (the cards need " +
                    std::to_string(decks.size()) + " decks)");
  for (const SplitDeck& deck : decks) {
    if (o.dryRun) {
      std::printf("write %s: %zu cards\n", deck.path.c_str(), deck.cards.size());
      continue;
    }
    // Emptied for each deck, or it would still hold the cards of the one before.
    std::memset(&cardTable, 0, sizeof cardTable);
    for (const CardRecord& card : deck.cards)
      AddCardTo(&cardTable, card);
    SaveDeck(deck.path);
    Tell("wrote " + deck.path + ": " + std::to_string(deck.cards.size()) + " cards");
  }
  return 0;
}

int Import(const ImportOptions& o) {
  LoadDeck(o.deck, true);
  std::vector<Placed> placed = PrepareAll(ReadAll(o), o.strict);
  MarkDuplicates(&placed);
  std::size_t fresh = 0;
  for (const Placed& card : placed)
    fresh += card.outcome != Outcome::Duplicate;
  // Decided before InsertPlaced, because ImportSplit expects cardTable to hold just the deck's own
  // cards. A total exactly at the limit still goes into one deck.
  if (o.split && cardTable.count + fresh > static_cast<std::size_t>(MAX_INSERTED_CARDS)) {
    ReportPlaced(placed, o.dryRun);
    return ImportSplit(o, placed);
  }
  // Done in a dry run as well, since the count printed below is read from the table afterwards.
  InsertPlaced(&placed);
  const bool refused = ReportPlaced(placed, o.dryRun);
  if (o.dryRun) {
    std::printf("write %s: %ld cards\n", o.deck.c_str(), static_cast<long>(cardTable.count));
    return refused ? 1 : 0;
  }
  bool added = false;
  for (const Placed& card : placed)
    added = added || card.outcome == Outcome::Added;
  // Cards that were added are saved even when others were refused; the exit code is then still 1.
  if (added) SaveDeck(o.deck);
  if (refused)
    Say(o.deck + ": cards past the " + std::to_string(MAX_INSERTED_CARDS) +
        "th were refused; --split writes as many decks as they need");
  return refused ? 1 : 0;
}

}  // namespace

void AddImportCommand(CLI::App& app, Run* run) {
  auto o = std::make_shared<ImportOptions>();
  CLI::App* command =
      app.add_subcommand("import", "Adds the cards of vCard, CSV or JSON files to a deck");
  AddDeckOption(command, &o->deck, DeckUse::Changed);
  command->add_option("FILE", o->files, "The files to read (- for standard input)")->required();
  command
      ->add_option("-f,--format", o->format,
                   "csv, vcard or json (told from the content by default)")
      ->check(CLI::IsMember({"csv", "vcard", "json"}));
  command->add_flag("-n,--dry-run", o->dryRun, "Say what would happen; write nothing");
  command->add_flag("--split", o->split,
                    "Write as many decks as the cards need (DECK-A-F.crd, ...)");
  command->add_flag("--strict", o->strict, "Refuse input with cards that would change in the deck");
  command->callback([run, o] {
    // A second `-` would find the input already used up. Thrown while parsing, this ends as a
    // wrong command line.
    if (std::count(o->files.begin(), o->files.end(), "-") > 1)
      throw CLI::ValidationError("FILE", "standard input can be read only once");
    *run = [o] { return Import(*o); };
  });
}

}  // namespace cardscli
