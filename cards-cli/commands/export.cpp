#include <memory>

#include "cards-cli/commands/commands.h"
#include "cards-cli/deckops.h"
#include "cards-cli/formats/format.h"
#include "cards-cli/io.h"

namespace cardscli {

namespace {

struct ExportOptions {
  std::string deck;
  std::string format;
  std::string output = "-";
};

int Export(const ExportOptions& o) {
  LoadDeck(o.deck, false);
  // Text is for reading, in the deck's order; the exchange formats keep the table's own order,
  // so that importing them into an empty deck gives back the same table.
  std::vector<Card> cards;
  if (FormatNames().at(o.format) == Format::Text) {
    for (LONG slot : SlotsInOrder())
      cards.push_back(CardAt(slot));
  } else {
    cards = CardsInSlotOrder();
  }
  WriteOutput(o.output, WriteCards(FormatNames().at(o.format), cards));
  return 0;
}

}  // namespace

void AddExportCommand(CLI::App& app, Run* run) {
  auto o = std::make_shared<ExportOptions>();
  CLI::App* command = app.add_subcommand("export", "Writes the cards as text, CSV, vCard or JSON");
  AddDeckOption(command, &o->deck, DeckUse::Read);
  command->add_option("-f,--format", o->format, "text, csv, vcard or json")
      ->required()
      ->check(CLI::IsMember({"text", "csv", "vcard", "json"}));
  command->add_option("-o,--output", o->output, "The file to write (standard output by default)");
  command->callback([run, o] { *run = [o] { return Export(*o); }; });
}

}  // namespace cardscli
