/*
 * Registers the required DECK argument of a sub-command, with a check that turns down `-` where
 * the deck is to be changed.
 */
#include "cards-cli/commands/commands.h"

namespace cardscli {

CLI::Option* AddDeckOption(CLI::App* command, std::string* deck, DeckUse use) {
  if (use == DeckUse::Read)
    return command->add_option("DECK", *deck, "The card file (- for standard input)")->required();
  return command->add_option("DECK", *deck, "The card file")
      ->required()
      ->check([](const std::string& path) {
        // CLI11 takes an empty string as approval and other text as the error.
        return path == "-" ? std::string("a deck that is changed must be a file") : std::string();
      });
}

}  // namespace cardscli
