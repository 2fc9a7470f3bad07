// The File commands: New, Open, Save and Save as, the window title, and what becomes of unsaved
// changes on the way.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/xattr.h>

#include <filesystem>
#include <iterator>

#include "platform/pm/stddlg/filedialog.h"
#include "resources/ids.h"
#include "tests/support/scenario.h"

namespace scenario {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char kSaveQuestion[] = "The file has changed.  Do you want to save it?";
const char kOverwriteQuestion[] = "The file exists.  Do you want to overwrite it?";
// Written out of text order on purpose: adams comes second here but first in the tabs and in the
// deck once the program has read it.
const std::vector<Card> kDeck = {{"Cole", "3 Hill"}, {"adams", "1 Road"}};
const std::vector<Card> kOtherDeck = {{"Zorn", "9 End"}};

TEST(SaveAs, CreatesTheFileNamesItInTheTitleAndTagsIt) {
  Scenario s;
  std::string target = s.path("new deck");
  // The steps inside the callback drive the running program; what it left on disk is checked after
  // run returns.
  s.run({}, [&] {
    InsertCardThroughDialog("Dane", "6 Moor");
    Choose(IDM_FILE_SAVEAS);
    FileDialogInfo dialog = PickFile(target);
    EXPECT_EQ(dialog.title, "Save");
    EXPECT_EQ(dialog.okButton, "Save");
    EXPECT_EQ(dialog.initialFile, "");
    EXPECT_EQ(dialog.typeFilter, "Olvane Tessary Data");
    EXPECT_TRUE(dialog.helpButton);
    EXPECT_TRUE(dialog.saveAs);
    EXPECT_EQ(Title(), "Tessary - " + target);
    // A successful save clears the changed state, which is why the Close below meets no question
    // and the program can end.
    EXPECT_FALSE(DeckModified());
    Close();
    EXPECT_TRUE(ProgramEnded());
  });
  EXPECT_EQ(ReadBytes(target).size(), 10404u);
  EXPECT_THAT(DeckInFile(target), ElementsAre(Card{"Dane", "6 Moor"}));
  char value[64];
  // getxattr returns the number of bytes and adds no NUL, so the value is built from n. A negative
  // result skips the check of the tag.
  ssize_t n = ::getxattr(target.c_str(), "user..TYPE", value, sizeof value);
  if (n >= 0) {  // where the file system keeps user attributes
    // The length 4 is given because the prefix ends in a zero byte, which a string made from the
    // bare literal would drop.
    EXPECT_EQ(std::string(value, static_cast<std::size_t>(n)),
              std::string("\xFD\xFF\x13\x00", 4) + "Olvane Tessary Data");
  }
}

TEST(SaveAs, YesOverwritesAnExistingFile) {
  Scenario s;
  WriteDeckFile(s.path("old"), kOtherDeck);
  s.run({}, [&] {
    InsertCardThroughDialog("Dane", "6 Moor");
    ChooseAndPickFile(IDM_FILE_SAVEAS, s.path("old"));
    // Answer returns the text of the box it answers, so the question is checked and dismissed in
    // one step.
    EXPECT_EQ(Answer(MBID_YES), kOverwriteQuestion);
    EXPECT_EQ(Title(), "Tessary - " + s.path("old"));
    Close();
  });
  // The old card Zorn is gone: the file is replaced as a whole, not added to.
  EXPECT_THAT(DeckInFile(s.path("old")), ElementsAre(Card{"Dane", "6 Moor"}));
}

TEST(SaveAs, NoAsksForANameAgainAndCancelChangesNothing) {
  Scenario s;
  WriteDeckFile(s.path("old"), kOtherDeck);
  // Keeps the raw bytes, so that any rewriting of the file would show, even one that left the same
  // cards in it.
  std::string before = ReadBytes(s.path("old"));
  s.run({}, [&] {
    InsertCardThroughDialog("Dane", "6 Moor");
    ChooseAndPickFile(IDM_FILE_SAVEAS, s.path("old"));
    Answer(MBID_NO);
    // No brings the file dialog back with the refused name filled in. Picking the same name raises
    // the overwrite question a second time, and Cancel then ends the command.
    EXPECT_EQ(PickFile(s.path("old")).initialFile, s.path("old"));
    Answer(MBID_CANCEL);
    EXPECT_EQ(Title(), "Tessary - Untitled");
    EXPECT_TRUE(DeckModified());
    Close();
    // The deck still counts as changed, so Close asks whether to save it; No lets the program end
    // without writing.
    Answer(MBID_NO);
  });
  EXPECT_EQ(ReadBytes(s.path("old")), before);
}

TEST(Save, WithoutANameAsksForOneAndCancellingWritesNothing) {
  Scenario s;
  s.run({}, [&] {
    InsertCardThroughDialog("Dane", "6 Moor");
    Choose(IDM_FILE_SAVE);
    // The dialog is the Save as one, which shows that Save without a name goes the same way as
    // Save as.
    EXPECT_TRUE(CancelFile().saveAs);
    EXPECT_EQ(Title(), "Tessary - Untitled");
    Close();
    Answer(MBID_NO);
  });
  // The folder holds the profile's folder and nothing written under another name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.path("")),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(Open, ReadsTheFileAndShowsItsFirstCard) {
  Scenario s;
  WriteDeckFile(s.path("other"), kOtherDeck);
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [&] {
    Choose(IDM_FILE_OPEN);
    FileDialogInfo dialog = PickFile(s.path("other"));
    EXPECT_EQ(dialog.title, "Open");
    EXPECT_EQ(dialog.okButton, "Open");
    EXPECT_EQ(dialog.initialFile, "*");
    EXPECT_EQ(dialog.typeFilter, "Olvane Tessary Data");
    EXPECT_FALSE(dialog.saveAs);
    EXPECT_EQ(Title(), "Tessary - " + s.path("other"));
    // A tab starting with '~' stands before the cards of its letter, and only letters in use get
    // one: kDeck shows as ~A, adams, ~C, Cole.
    EXPECT_THAT(Tabs(), ElementsAre("~Z", "Zorn"));
    EXPECT_EQ(NotesText(), "9 End");
    Close();
  });
  // The program's output is searched after the run. The trace gives the number of cards and of
  // bytes read, 10404 for a deck of one card.
  EXPECT_NE(s.output().find("1 Cards 10404 BytesRead"), std::string::npos);
}

TEST(Open, AnEmptyFileKeepsTheDeckButNamesTheFile) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  WriteBytes(s.path("empty"), "");
  s.run({s.path("deck")}, [&] {
    // A file of no bytes counts as opened, so its name goes into the title although there are no
    // cards to replace the deck with. A file that cannot be opened, in the next test, changes
    // neither.
    ChooseAndPickFile(IDM_FILE_OPEN, s.path("empty"));
    EXPECT_EQ(Title(), "Tessary - " + s.path("empty"));
    EXPECT_THAT(Tabs(), ElementsAre("~A", "adams", "~C", "Cole"));
    EXPECT_EQ(NotesText(), "1 Road");
    Close();
  });
}

TEST(Open, AFileThatCannotBeReadChangesNothing) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [&] {
    ChooseAndPickFile(IDM_FILE_OPEN, s.path("missing"));
    EXPECT_EQ(Answer(MBID_OK), "Cannot open input file.");
    EXPECT_EQ(Title(), "Tessary - " + s.path("deck"));
    // The cards are listed in text order, not in the order kDeck has them.
    EXPECT_EQ(Deck(), (std::vector<Card>{{"adams", "1 Road"}, {"Cole", "3 Hill"}}));
    Close();
  });
}

TEST(New, EmptiesTheDeckAndForgetsTheFile) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [&] {
    // The deck is unchanged here, so New acts at once, without the question about saving.
    Choose(IDM_FILE_NEW);
    EXPECT_THAT(Deck(), IsEmpty());
    EXPECT_THAT(Tabs(), IsEmpty());
    EXPECT_EQ(Title(), "Tessary - Untitled");
    Choose(IDM_FILE_SAVE);
    // Save has to ask for a name now. Had New kept the old one, this Save would write the empty
    // deck over the file, which is checked for its two cards below.
    EXPECT_TRUE(CancelFile().saveAs);
    Close();
  });
  EXPECT_EQ(DeckInFile(s.path("deck")).size(), 2u);
}

// A name longer than a card file name can be is refused by the dialog, never cut to another.
TEST(FileDialogs, ANameTooLongIsRefusedAndNothingIsCut) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  // The path has at least 200 + 1 + 100 = 301 characters, yet each part is below the 255 bytes
  // Linux usually allows for one name, so it is the length of the whole that is too much.
  std::string tooLong = s.path(std::string(200, 'n') + "/" + std::string(100, 'n'));
  s.run({s.path("deck")}, [&] {
    for (USHORT command : {IDM_FILE_OPEN, IDM_FILE_SAVEAS}) {
      Choose(command);
      HWND dialog = WaitForFileDialog().hwnd;
      Act([dialog, tooLong] { pm::ChooseFile(dialog, tooLong); });
      // The same window handle shows that the dialog refused the name in place, rather than
      // closing and being opened again.
      EXPECT_EQ(WaitForFileDialog().hwnd, dialog) << "the dialog stays open";
      CancelFile();
      EXPECT_EQ(Title(), "Tessary - " + s.path("deck"));
    }
    EXPECT_THAT(s.driver().alarms(), ::testing::Contains(WA_ERROR));
    Close();
  });
}

// New and Open replace the deck: when it has changed they first offer to save it.
struct Replacement {
  const char* name;
  USHORT command;
};

// Every TEST_P below runs twice, once with New and once with Open. The expected behaviour is the
// same, except that Open goes on to show its file dialog.
class ReplacingAChangedDeck : public ::testing::TestWithParam<Replacement> {
 protected:
  // Gives the command and, for Open, picks the other deck.
  void replace(Scenario& s) {
    // Fits only an unchanged deck: with a changed one the question about saving comes between the
    // command and the dialog, so those tests give the steps one by one.
    Choose(GetParam().command);
    if (GetParam().command == IDM_FILE_OPEN) PickFile(s.path("other"));
  }
};

TEST_P(ReplacingAChangedDeck, YesSavesFirst) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  WriteDeckFile(s.path("other"), kOtherDeck);
  s.run({s.path("deck")}, [&] {
    // The text lands at the end of the notes of adams, the card on top, so "1 Road" becomes "1
    // Road 5".
    TypeNotes(" 5");
    Choose(GetParam().command);
    EXPECT_EQ(Answer(MBID_YES), kSaveQuestion);
    if (GetParam().command == IDM_FILE_OPEN) PickFile(s.path("other"));
    // The replacing deck starts out unchanged, so Close below asks nothing.
    EXPECT_FALSE(DeckModified());
    Close();
    EXPECT_TRUE(ProgramEnded());
  });
  EXPECT_EQ(DeckInFile(s.path("deck"))[0].notes, "1 Road 5");
}

TEST_P(ReplacingAChangedDeck, NoGoesOnWithoutSaving) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  WriteDeckFile(s.path("other"), kOtherDeck);
  s.run({s.path("deck")}, [&] {
    TypeNotes(" 5");
    Choose(GetParam().command);
    Answer(MBID_NO);
    if (GetParam().command == IDM_FILE_OPEN) PickFile(s.path("other"));
    // Compared by inequality because the two commands lead to different titles: Untitled after
    // New, the other file after Open.
    EXPECT_NE(Title(), "Tessary - " + s.path("deck"));
    EXPECT_FALSE(DeckModified());
    Close();
    EXPECT_TRUE(ProgramEnded());
  });
  // Index 0 is adams, second in kDeck: DeckInFile lists the cards in text order even when the
  // program has not rewritten the file.
  EXPECT_EQ(DeckInFile(s.path("deck"))[0].notes, "1 Road");
}

TEST_P(ReplacingAChangedDeck, ACancelledSaveStopsTheCommand) {
  Scenario s;
  WriteDeckFile(s.path("other"), kOtherDeck);
  s.run({}, [&] {
    InsertCardThroughDialog("Dane", "6 Moor");
    Choose(GetParam().command);
    // This deck has no file name, so Yes leads to the Save as dialog. Cancelling there means
    // nothing was saved, and going on with the command would lose the card.
    Answer(MBID_YES);
    CancelFile();
    EXPECT_THAT(Deck(), ElementsAre(Card{"Dane", "6 Moor"}));
    EXPECT_TRUE(DeckModified());
    EXPECT_EQ(ShownMessageBox(), std::nullopt);
    Close();
    Answer(MBID_NO);
  });
}

TEST_P(ReplacingAChangedDeck, EscOnTheQuestionStopsTheCommand) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [&] {
    TypeNotes(" 5");
    Choose(GetParam().command);
    EXPECT_EQ(WaitForMessageBox().text, kSaveQuestion);
    // Esc must count as cancelling, not as No: the typed text stays in the deck, still unsaved,
    // and Open's file dialog does not appear.
    TheUser().pressKey(VK_ESC);
    EXPECT_EQ(ShownMessageBox(), std::nullopt);
    EXPECT_FALSE(ShownFileDialog().has_value());
    EXPECT_EQ(Title(), "Tessary - " + s.path("deck"));
    EXPECT_THAT(Deck(), ElementsAre(Card{"adams", "1 Road 5"}, Card{"Cole", "3 Hill"}));
    EXPECT_TRUE(DeckModified());
    Close();
    Answer(MBID_NO);
  });
}

TEST_P(ReplacingAChangedDeck, AnUnchangedDeckIsReplacedWithoutAQuestion) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  WriteDeckFile(s.path("other"), kOtherDeck);
  s.run({s.path("deck")}, [&] {
    replace(s);
    EXPECT_EQ(ShownMessageBox(), std::nullopt);
    EXPECT_NE(Title(), "Tessary - " + s.path("deck"));
    Close();
  });
}

INSTANTIATE_TEST_SUITE_P(NewAndOpen, ReplacingAChangedDeck,
                         ::testing::Values(Replacement{"New", IDM_FILE_NEW},
                                           Replacement{"Open", IDM_FILE_OPEN}),
                         [](const ::testing::TestParamInfo<Replacement>& param) {
                           // The name becomes part of the test's name, where googletest takes only
                           // letters, digits and underscores.
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace scenario
