// Printing the notes of every card, or of the card on top as the notes show it, to the printer
// named by TESSARY_PRINTER (a file here).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "resources/ids.h"
#include "tests/support/features.h"

namespace scenario {
namespace {

class FeaturePrint : public testing::Test {
 protected:
  void SetUp() override { ::setenv("TESSARY_PRINTER", s.path("printed").c_str(), 1); }
  std::string printed() { return ReadBytes(s.path("printed")); }
  Scenario s;
};

TEST_F(FeaturePrint, PrintAllPrintsEveryCardsNotesInSortOrder) {
  WriteDeckFile(s.path("deck"), {{"Clark", "c"}, {"Adams", "a\nline two"}, {"Baker", ""}});
  s.run({s.path("deck")}, [this] {
    Choose(IDM_PRINT_ALL);
    EXPECT_EQ(printed(), "a\nline two\n\n\n\nc\n\n");
    EXPECT_FALSE(ShownMessageBox());
  });
}

TEST_F(FeaturePrint, PrintAllOfAnEmptyDeckPrintsNothing) {
  WriteBytes(s.path("printed"), "old job");
  s.run({}, [this] {
    Choose(IDM_PRINT_ALL);
    EXPECT_EQ(printed(), "");
  });
}

TEST_F(FeaturePrint, PrintCurrentPrintsTheNotesAsTheyStandInTheWindow) {
  WriteDeckFile(s.path("deck"), {{"Adams", "1 Oak Road"}, {"Baker", "b"}});
  s.run({s.path("deck")}, [this] {
    TypeNotes("\nSpringfield");
    Choose(IDM_PRINT_CURRENT);
    EXPECT_EQ(printed(), "1 Oak Road\nSpringfield\n\n");
    EXPECT_EQ(Deck()[0].notes, "1 Oak Road");
    CloseWithoutSaving();
  });
}

// With no card on top the notes window may still hold the text of a card that has gone; Print
// Current then prints nothing and says so.
struct NoCardOnTop {
  const char* name;
  std::vector<Card> deck;
  void (*leave)();  // what the user does before printing
  bool changed;     // whether that changed the deck
};

class PrintCurrentWithoutACard : public FeaturePrint,
                                 public testing::WithParamInterface<NoCardOnTop> {};

TEST_P(PrintCurrentWithoutACard, PrintsNothingAndSaysSo) {
  WriteDeckFile(s.path("deck"), GetParam().deck);
  WriteBytes(s.path("printed"), "old job");
  s.run({s.path("deck")}, [this] {
    GetParam().leave();
    Choose(IDM_PRINT_CURRENT);
    MessageBoxInfo box = WaitForMessageBox();
    EXPECT_EQ(box.text, "There is no current card to print.");
    EXPECT_EQ(box.style & MB_ERROR, MB_ERROR);
    Answer(MBID_OK);
    EXPECT_EQ(printed(), "old job");
    if (GetParam().changed)
      CloseWithoutSaving();
    else
      Close();
    EXPECT_TRUE(ProgramEnded());
  });
}

INSTANTIATE_TEST_SUITE_P(
    FeaturePrint, PrintCurrentWithoutACard,
    testing::Values(
        NoCardOnTop{"AfterFileNew", {{"Adams", "gone"}}, [] { Choose(IDM_FILE_NEW); }, false},
        NoCardOnTop{"AfterDeletingTheOnlyCard",
                    {{"Adams", "gone"}},
                    [] {
                      Choose(IDM_CARD_DELETE);
                      Answer(MBID_YES);
                    },
                    true},
        NoCardOnTop{"WithAnEmptyDeck", {}, [] {}, false}),
    [](const testing::TestParamInfo<NoCardOnTop>& param) { return std::string(param.param.name); });

TEST_F(FeaturePrint, ThePopUpMenuPrintsToo) {
  WriteDeckFile(s.path("deck"), {{"Adams", "a"}, {"Baker", "b"}});
  s.run({s.path("deck")}, [this] {
    TheUser().rightClick(Ask<HWND>([] { return hwndClient; }), 5, 5);
    ASSERT_TRUE(TheUser().choosePopupItem(IDM_PRINT_ALL));
    EXPECT_EQ(printed(), "a\n\nb\n\n");
  });
}

TEST(FeaturePrintWithoutPrinter, BothCommandsEndSilently) {
  if (::access("/dev/lp0", W_OK) == 0) GTEST_SKIP() << "this machine has a writable /dev/lp0";
  Scenario s;
  ::unsetenv("TESSARY_PRINTER");
  ::setenv("PATH", s.path("").c_str(), 1);
  WriteDeckFile(s.path("deck"), {{"Adams", "a"}});
  s.run({s.path("deck")}, [] {
    Choose(IDM_PRINT_ALL);
    Choose(IDM_PRINT_CURRENT);
    EXPECT_FALSE(ShownMessageBox());
  });
  EXPECT_TRUE(s.driver().alarms().empty());
  std::size_t lines = 0;
  for (char c : s.errors())
    lines += c == '\n';
  EXPECT_EQ(lines, 2u) << s.errors();
  EXPECT_NE(s.errors().find("lpt1"), std::string::npos);
}

}  // namespace
}  // namespace scenario
