// Printing the notes of every card, or of the card on top as the notes show it, to the printer
// named by TESSARY_PRINTER (a file here).

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "resources/ids.h"
#include "tests/support/features.h"

namespace scenario {
namespace {

// The scenario is a member so that its folder exists when SetUp names the printer file, and the
// variable is set before any test starts the program.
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
    // Each card's notes are followed by a line end and an empty line. Baker has no notes and still
    // gives two line ends, so four stand between "line two" and "c".
    EXPECT_EQ(printed(), "a\nline two\n\n\n\nc\n\n");
    EXPECT_FALSE(ShownMessageBox());
  });
}

TEST_F(FeaturePrint, PrintAllOfAnEmptyDeckPrintsNothing) {
  WriteBytes(s.path("printed"), "old job");
  s.run({}, [this] {
    Choose(IDM_PRINT_ALL);
    // The printer is opened even when there are no cards, which empties the file of the old job.
    EXPECT_EQ(printed(), "");
  });
}

TEST_F(FeaturePrint, PrintCurrentPrintsTheNotesAsTheyStandInTheWindow) {
  WriteDeckFile(s.path("deck"), {{"Adams", "1 Oak Road"}, {"Baker", "b"}});
  s.run({s.path("deck")}, [this] {
    TypeNotes("\nSpringfield");
    Choose(IDM_PRINT_CURRENT);
    EXPECT_EQ(printed(), "1 Oak Road\nSpringfield\n\n");
    // The typed line is printed from the window but is not yet in the card: printing does not
    // store the notes as a side effect.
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
  // A changed deck asks about saving when it is closed, so this decides which way the test closes
  // the program.
  bool changed;     // whether that changed the deck
};

// FeaturePrint is already a googletest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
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
    // Masking with MB_ERROR ignores the other style bits, such as those for the buttons.
    EXPECT_EQ(box.style & MB_ERROR, MB_ERROR);
    Answer(MBID_OK);
    // The old job survives, so the printer was not even opened, unlike Print All of an empty deck.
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
    // The ASSERT leaves just this lambda, so the check of the printed text is skipped when the
    // menu item cannot be chosen.
    ASSERT_TRUE(TheUser().choosePopupItem(IDM_PRINT_ALL));
    EXPECT_EQ(printed(), "a\n\nb\n\n");
  });
}

// The card texts are code page 437; whatever reads the print job reads UTF-8.
TEST_F(FeaturePrint, TheTextGoesOutInUtf8) {
  // The literals are split after each high byte that a hex digit follows, because a \x escape
  // takes in every hex digit after it: "\xE1e" would be read as one number.
  WriteDeckFile(s.path("deck"), {{"Stra\xE1"
                                  "e",
                                  "Stra\xE1"
                                  "e 5\n\x81"
                                  "ber \x9C"
                                  "3"}});
  s.run({s.path("deck")}, [this] {
    Choose(IDM_PRINT_ALL);
    // The bytes E1, 81 and 9C come out as ß, ü and £.
    EXPECT_EQ(printed(), "Straße 5\nüber £3\n\n");
    TypeNotes(" \x84");
    Choose(IDM_PRINT_CURRENT);
    EXPECT_EQ(printed(), "Straße 5\nüber £3 ä\n\n");
    CloseWithoutSaving();
  });
}

// A stand-in for the spooler on PATH that keeps its arguments, one a line, and its input.
class FeaturePrintToSpooler : public testing::Test {
 protected:
  // ending is the last line of the script and sets its exit status, which is how a test makes the
  // spooler accept or refuse the job.
  void InstallSpooler(const std::string& ending) {
    // PATH will hold only this folder, so the script calls cat by its full path. Quoting "$@"
    // keeps an argument with spaces on one line.
    WriteBytes(s.path("bin/lp"),
               "#!/bin/sh\n"
               "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$TESSARY_TEST_LP\"/arguments\n"
               "/bin/cat > \"$TESSARY_TEST_LP\"/job\n" +
                   ending + "\n");
    ::chmod(s.path("bin/lp").c_str(), 0755);
    ::unsetenv("TESSARY_PRINTER");
    ::setenv("PATH", s.path("bin").c_str(), 1);
    ::setenv("TESSARY_TEST_LP", s.path("").c_str(), 1);
  }
  // The folder has to exist before InstallSpooler writes the script into it.
  void SetUp() override { std::filesystem::create_directory(s.path("bin")); }
  Scenario s;
};

TEST_F(FeaturePrintToSpooler, TheJobIsNamedAfterTheWindowAndTakesUtf8) {
  InstallSpooler("exit 0");
  const std::string deck = s.path("deck.tcf");
  WriteDeckFile(deck, {{"M\x81ller",
                        "Gr\x81\xE1"
                        "e"}});
  s.run({deck}, [] {
    Choose(IDM_PRINT_ALL);
    EXPECT_FALSE(ShownMessageBox());
  });
  EXPECT_EQ(ReadBytes(s.path("job")), "Grüße\n\n");
  // The window title is passed as a single argument although it has spaces, so it takes one line
  // after -t.
  EXPECT_EQ(ReadBytes(s.path("arguments")), "-t\nTessary - " + deck + "\n");
}

TEST_F(FeaturePrintToSpooler, ASpoolerThatRefusesTheJobIsToldInTheWindow) {
  // The script complains on its error output and exits with 1. The box shows the program's own
  // wording, not the spooler's.
  InstallSpooler("echo 'lp: Error - no default destination available.' >&2; exit 1");
  WriteDeckFile(s.path("deck"), {{"Adams", "a"}});
  s.run({s.path("deck")}, [this] {
    for (USHORT command : {IDM_PRINT_ALL, IDM_PRINT_CURRENT}) {
      Choose(command);
      MessageBoxInfo box = WaitForMessageBox();
      EXPECT_EQ(box.text,
                "Cannot print.  The printer did not take the text; check that a default printer "
                "is set up.");
      EXPECT_EQ(box.style & MB_ERROR, MB_ERROR);
      Answer(MBID_OK);
    }
    // One alarm for each of the two error boxes.
    EXPECT_EQ(s.driver().alarms().size(), 2u);
  });
}

TEST(FeaturePrintWithoutPrinter, BothCommandsSayThereIsNoPrinter) {
  // With a writable port the program could really print, and the message expected here would not
  // come.
  if (::access("/dev/lp0", W_OK) == 0) GTEST_SKIP() << "this machine has a writable /dev/lp0";
  Scenario s;
  ::unsetenv("TESSARY_PRINTER");
  ::setenv("PATH", s.path("").c_str(), 1);
  WriteDeckFile(s.path("deck"), {{"Adams", "a"}});
  s.run({s.path("deck")}, [&s] {
    for (USHORT command : {IDM_PRINT_ALL, IDM_PRINT_CURRENT}) {
      Choose(command);
      MessageBoxInfo box = WaitForMessageBox();
      EXPECT_EQ(box.text,
                "Cannot print.  There is no printer: no print spooler (lp) and no printer port.");
      EXPECT_EQ(box.owner, Ask<HWND>([] { return hwndClient; }));
      Answer(MBID_OK);
    }
    EXPECT_EQ(s.driver().alarms().size(), 2u);
  });
  // The box speaks of a printer port in general; the name lpt1 is looked for in the error output.
  EXPECT_NE(s.errors().find("lpt1"), std::string::npos);
}

// The folder in the printer's path does not exist, so the file cannot be created either. The
// message differs from the one for having no printer at all.
TEST(FeaturePrintWithoutPrinter, ANamedPrinterThatCannotBeOpenedIsToldInTheWindow) {
  Scenario s;
  ::setenv("TESSARY_PRINTER", s.path("no-such-folder/printer").c_str(), 1);
  WriteDeckFile(s.path("deck"), {{"Adams", "a"}});
  s.run({s.path("deck")}, [] {
    Choose(IDM_PRINT_ALL);
    EXPECT_EQ(Answer(MBID_OK), "Cannot print.  The printer cannot be opened.");
  });
}

}  // namespace
}  // namespace scenario
