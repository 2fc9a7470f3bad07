/*
 * Parses the command line, then runs the one sub-command chosen. The callbacks that the commands
 * register only fill run during parsing; the work starts after it, so a wrong command line ends
 * the program before a deck is loaded.
 */
#include "cards-cli/cli.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "cards-cli/commands/commands.h"
#include "cards-cli/report.h"

namespace cardscli {

int Main(int argc, char** argv) {
  CLI::App app(
      "Lists, finds, adds, removes, checks, repairs, imports and exports the cards of "
      "a Tessary card file.",
      "tessary-cards");
  app.require_subcommand(1, 1);
  // Lets the program's own options, such as -v, stand after the sub-command's name too.
  app.fallthrough();
  bool verbose = false;
  app.add_flag("-v,--verbose", verbose, "Say what was done");
  app.set_version_flag("--version", std::string("tessary-cards ") + TESSARY_VERSION);
  Run run;
  AddReadCommands(app, &run);
  AddEditCommands(app, &run);
  AddCheckCommands(app, &run);
  AddExportCommand(app, &run);
  AddImportCommand(app, &run);
  // CLI11 would only say that a command is missing.
  for (int i = 1; i < argc && argv[i][0] != '-'; i = argc) {
    try {
      app.get_subcommand(argv[i]);
    } catch (const CLI::OptionNotFound&) {
      std::fprintf(stderr, "tessary-cards: %s is not a command; run with --help for the commands\n",
                   argv[i]);
      return 2;
    }
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Requests for help or the version arrive as exceptions too, with exit code 0, and app.exit
    // prints their text.
    if (e.get_exit_code() == 0) return app.exit(e);
    std::fprintf(stderr, "tessary-cards: %s\n", e.what());
    std::fprintf(stderr, "Run with --help for more information.\n");
    return 2;
  }
  SetVerbose(verbose);
  try {
    return run();
  } catch (const Problem& p) {
    Say(p.what());
  } catch (const std::exception& e) {
    Say(e.what());
  }
  return 1;
}

}  // namespace cardscli
