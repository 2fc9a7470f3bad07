/*
 * Answers list, show and find from a deck loaded into the global cardTable, without saving
 * anything. Cards come out in the deck's sort order, turned into UTF-8 by CardAt. Matching works
 * the other way round: the text asked for is turned into code page 437 and compared with the
 * records themselves.
 */
#include <cstdio>
#include <memory>

#include "cards-cli/charset.h"
#include "cards-cli/commands/commands.h"
#include "cards-cli/deckops.h"
#include "cards-cli/formats/json.h"
#include "cards-cli/report.h"
#include "cards/deckrules.h"

namespace cardscli {

namespace {

// Shared by the three commands; text is the tab text for show and the text sought for find.
struct ReadOptions {
  std::string deck;
  std::string text;
  bool json = false;
  bool matchCase = false;
};

void Print(const std::string& text) {
  // Written by length and not as a format, so a percent sign in a card is plain text.
  std::fwrite(text.data(), 1, text.size(), stdout);
}

void PrintNotes(const Card& card) {
  Print(card.notes);
  // Adds the last line break only where the notes lack one; empty notes print nothing at all.
  if (!card.notes.empty() && card.notes.back() != '\n') Print("\n");
}

int List(const ReadOptions& o) {
  LoadDeck(o.deck, false);
  std::vector<std::string> tabs;
  for (LONG slot : SlotsInOrder())
    tabs.push_back(CardAt(slot).tab);
  if (o.json) {
    Print(WriteJsonTabs(tabs));
  } else {
    for (const std::string& tab : tabs)
      Print(tab + "\n");
  }
  return 0;
}

int Show(const ReadOptions& o) {
  LoadDeck(o.deck, false);
  const std::vector<LONG> slots = SlotsWithTab(o.text);
  if (slots.empty()) throw Problem(o.deck + ": no card " + Quoted(o.text));
  // A single match gives its notes alone, without the tab text.
  if (slots.size() == 1) {
    PrintNotes(CardAt(slots[0]));
    return 0;
  }
  // Cards that share a tab text each come with it, in the deck's order.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Card card = CardAt(slots[i]);
    // Each card after the first begins with a line break, which leaves a blank line between cards.
    Print((i == 0 ? "" : "\n") + card.tab + "\n");
    PrintNotes(card);
  }
  return 0;
}

int Find(const ReadOptions& o) {
  LoadDeck(o.deck, false);
  // Converted once for all cards. A character the code page lacks is sought as its nearest one, so
  // a curly quote finds a plain one.
  const std::string text = ToCp437(o.text).bytes;
  bool found = false;
  for (LONG slot : SlotsInOrder()) {
    if (!CardHoldsText(cardTable.cards[slot], text.c_str(), o.matchCase)) continue;
    Print(CardAt(slot).tab + "\n");
    found = true;
  }
  // Unlike in show, finding nothing is no problem here: the exit code stays 0.
  if (!found) Tell(o.deck + ": no card holds " + Quoted(o.text));
  return 0;
}

}  // namespace

void AddReadCommands(CLI::App& app, Run* run) {
  // One set of options is enough, as a command line holds exactly one sub-command.
  auto o = std::make_shared<ReadOptions>();
  CLI::App* list = app.add_subcommand("list", "Lists the tab texts in the deck's order");
  AddDeckOption(list, &o->deck, DeckUse::Read);
  list->add_flag("--json", o->json, "A JSON array of the tab texts");
  list->callback([run, o] { *run = [o] { return List(*o); }; });

  CLI::App* show = app.add_subcommand("show", "Shows the notes of the card with a tab text");
  AddDeckOption(show, &o->deck, DeckUse::Read);
  show->add_option("TAB", o->text, "The tab text, in any case")->required();
  show->callback([run, o] { *run = [o] { return Show(*o); }; });

  CLI::App* find =
      app.add_subcommand("find", "Lists the cards whose tab text or notes hold a text");
  AddDeckOption(find, &o->deck, DeckUse::Read);
  find->add_option("TEXT", o->text, "The text to find")->required();
  find->add_flag("--match-case", o->matchCase, "Upper and lower case must match");
  find->callback([run, o] { *run = [o] { return Find(*o); }; });
}

}  // namespace cardscli
