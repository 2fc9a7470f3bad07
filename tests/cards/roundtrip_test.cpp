// A deck saved by the program is the same deck when another run of the program opens it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "resources/ids.h"
#include "tests/support/ownprocess.h"
#include "tests/support/scenario.h"

namespace scenario {
namespace {

constexpr char kDeckVariable[] = "TESSARY_ROUNDTRIP_DECK";
constexpr char kReportVariable[] = "TESSARY_ROUNDTRIP_REPORT";

// Line feeds and code page 437 bytes above 127 (0x81 u-umlaut, 0x90 E-acute, 0xE1 sharp s).
const std::vector<Card> kTyped = {
    {"M\x81ller",
     "Stra\xE1"
     "e 4\nK\x94ln\n"},
    {"\x90mile", "1 rue Haute\n\n75001 Paris"},
    {"adams", "no line end"},
};

std::string Report(const std::vector<Card>& deck, const std::vector<std::string>& shown) {
  std::string report;
  for (std::size_t i = 0; i < deck.size(); ++i) {
    report += deck[i].tab + '\0' + deck[i].notes + '\0';
    report += (i < shown.size() ? shown[i] : std::string("(not shown)")) + '\0';
  }
  return report;
}

// The second process: opens the deck and reports every card and the notes shown for it.
const bool kReopenedDeck = RegisterOwnProcessTest("RoundTrip", "ReopenedDeck", [] {
  const char* deckPath = std::getenv(kDeckVariable);
  const char* reportPath = std::getenv(kReportVariable);
  ASSERT_TRUE(deckPath && reportPath);
  Scenario s;
  s.run({deckPath}, [&] {
    std::vector<Card> deck = Deck();
    std::vector<std::string> shown;
    for (const Card& card : deck) {
      ClickTab(card.tab);
      shown.push_back(NotesText());
    }
    WriteBytes(reportPath, Report(deck, shown));
    Close();
  });
});

TEST(RoundTrip, SavedDeckReopensInAnotherProcess) {
  Scenario s;
  std::string deckPath = s.path("saved deck");
  s.run({}, [&] {
    for (const Card& card : kTyped) {
      InsertCardThroughDialog(card.tab, "");
      TypeNotes(card.notes);
    }
    Choose(IDM_FILE_SAVEAS);
    PickFile(deckPath);
    Close();
    EXPECT_TRUE(ProgramEnded());
  });

  std::string reportPath = s.path("report");
  ASSERT_EQ(RunTestInOwnProcess("RoundTrip.ReopenedDeck",
                                {{kDeckVariable, deckPath}, {kReportVariable, reportPath}},
                                s.path("child.log")),
            0)
      << ReadBytes(s.path("child.log"));

  std::vector<Card> expected = {kTyped[2], kTyped[0], kTyped[1]};  // in sort order
  std::vector<std::string> shown;
  for (const Card& card : expected)
    shown.push_back(card.notes);
  EXPECT_EQ(ReadBytes(reportPath), Report(expected, shown));
}

}  // namespace
}  // namespace scenario
