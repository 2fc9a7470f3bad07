#pragma once
// The sub-commands. Each registers itself on the program's parser and, when chosen, leaves in
// *run what it does once the whole command line is parsed; that returns the exit code.

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

namespace cardscli {

using Run = std::function<int()>;

enum class DeckUse { Read, Changed };
// The DECK argument; a deck read may be `-` for standard input, a deck changed may not.
CLI::Option* AddDeckOption(CLI::App* command, std::string* deck, DeckUse use);

// list, show and find.
void AddReadCommands(CLI::App& app, Run* run);
// add and remove.
void AddEditCommands(CLI::App& app, Run* run);
// check and repair.
void AddCheckCommands(CLI::App& app, Run* run);
void AddExportCommand(CLI::App& app, Run* run);
void AddImportCommand(CLI::App& app, Run* run);

}  // namespace cardscli
