// A deck's file as other programs see it: a file changed behind the program's back is not
// overwritten without a question, another copy of the program on the same deck is told of, a
// file refused as a card file never becomes the one Save writes, and a failed first save leaves
// no empty file behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/os/faulthook.h"
#include "resources/ids.h"
#include "tests/support/scenario.h"

namespace scenario {
namespace {

using ::testing::ElementsAre;

const std::vector<Card> kDeck = {{"Cole", "3 Hill"}, {"adams", "1 Road"}};
const std::vector<Card> kTheirs = {{"Zorn", "9 End"}};

std::string ChangedQuestion(const std::string& path) {
  return "The file " + path + " has been changed by another program.  Do you want to overwrite it?";
}

// Another program puts a new file in the deck's place, as editors and other copies do.
void ReplaceBehindItsBack(const std::string& path, const std::vector<Card>& cards) {
  // The cards are written under a side name and renamed over the path, so the path then leads to a
  // different file, not to the old one with new contents.
  WriteDeckFile(path + ".other", cards);
  ASSERT_EQ(std::rename((path + ".other").c_str(), path.c_str()), 0);
}

// Whether another process could take the deck's lock now.
bool LockIsFree(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // An flock lock belongs to one opening of the file, so this fresh open conflicts with the
  // program's lock even within one process. LOCK_NB makes a held lock fail at once instead of
  // waiting.
  const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  // Closing also gives up a lock just taken, so the probe leaves the file as it found it. A path
  // that cannot be opened counts as not free.
  if (fd >= 0) ::close(fd);
  return free;
}

struct ChangedCase {
  const char* name;
  ULONG answer;
  // Tells both whether the file ends up with this deck and whether the deck then counts as saved.
  bool overwritten;
};

class ChangedFile : public ::testing::TestWithParam<ChangedCase> {};

TEST_P(ChangedFile, SaveAsksAndTheAnswerDoesWhatItSays) {
  const ChangedCase& c = GetParam();
  Scenario s;
  const std::string deck = s.path("deck");
  WriteDeckFile(deck, kDeck);
  s.run({deck}, [&] {
    TypeNotes(" 5");
    // The order matters: the program has already read the deck, so its picture of the file is out
    // of date by the time Save looks.
    ReplaceBehindItsBack(deck, kTheirs);
    Choose(IDM_FILE_SAVE);
    EXPECT_EQ(Answer(c.answer), ChangedQuestion(deck));
    if (c.answer == MBID_NO) {
      // No offers the Save as dialog with the deck's own name filled in; cancelling it leaves the
      // other program's file in place.
      EXPECT_EQ(CancelFile().initialFile, deck);
    }
    EXPECT_EQ(ShownMessageBox(), std::nullopt);
    EXPECT_EQ(Title(), "Tessary - " + deck);
    EXPECT_EQ(DeckModified(), !c.overwritten);
    EXPECT_THAT(Deck(), ElementsAre(Card{"adams", "1 Road 5"}, Card{"Cole", "3 Hill"}));
    Close();
    // Without the overwrite the deck is still changed, so closing brings one more question.
    if (!c.overwritten) Answer(MBID_NO);
    EXPECT_TRUE(ProgramEnded());
  });
  // This deck has two cards and the other program's has one, so the size tells whose file is
  // there.
  EXPECT_EQ(DeckInFile(deck).size(), c.overwritten ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedFile,
                         ::testing::Values(ChangedCase{"YesOverwrites", MBID_YES, true},
                                           ChangedCase{"NoAsksForAnotherName", MBID_NO, false},
                                           ChangedCase{"CancelKeepsTheWindowAndTheChanges",
                                                       MBID_CANCEL, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(UnchangedFile, TheProgramsOwnSavesAskNothing) {
  Scenario s;
  const std::string deck = s.path("deck");
  WriteDeckFile(deck, kDeck);
  s.run({deck}, [&] {
    // The second round is the real test: the first save changed the file itself, and a program
    // still comparing with the file as first opened would ask about its own work.
    for (const char* typed : {" 5", " 6"}) {
      TypeNotes(typed);
      Choose(IDM_FILE_SAVE);
      EXPECT_EQ(ShownMessageBox(), std::nullopt);
      EXPECT_FALSE(DeckModified());
    }
    Close();
  });
  EXPECT_EQ(DeckInFile(deck)[0].notes, "1 Road 5 6");
}

TEST(NewFileName, AFileMadeThereMeanwhileIsAskedAbout) {
  Scenario s;
  const std::string deck = s.path("new deck");
  s.run({deck}, [&] {
    InsertCardThroughDialog("Dane", "6 Moor");
    // The program was started with a name that had no file yet. One that appears before the first
    // save belongs to someone else, so Save asks the same question as for a changed file.
    WriteDeckFile(deck, kTheirs);
    Choose(IDM_FILE_SAVE);
    EXPECT_EQ(Answer(MBID_CANCEL), ChangedQuestion(deck));
    Close();
    Answer(MBID_NO);
  });
  EXPECT_THAT(DeckInFile(deck), ElementsAre(Card{"Zorn", "9 End"}));
}

TEST(SecondCopy, OpeningADeckAnotherCopyHasOpenSaysSo) {
  Scenario s;
  const std::string deck = s.path("deck");
  const std::string other = s.path("other");
  WriteDeckFile(deck, kDeck);
  WriteDeckFile(other, kTheirs);
  // The other copy of the program, holding its lock on the deck.
  const int held = ::open(deck.c_str(), O_RDONLY | O_CLOEXEC);
  // Taken before the program starts, so that its own attempt at the lock fails.
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  s.run({deck}, [&] {
    // The message is only a warning: the deck is opened all the same, with its title and tabs in
    // place.
    EXPECT_EQ(Answer(MBID_OK), "The file " + deck + " is already open in another copy of Tessary.");
    EXPECT_EQ(Title(), "Tessary - " + deck);
    EXPECT_THAT(Tabs(), ElementsAre("~A", "adams", "~C", "Cole"));
    // The other copy lets go; this one holds the next deck it opens, and keeps holding it
    // once its save has put a new file in its place.
    ::close(held);
    ChooseAndPickFile(IDM_FILE_OPEN, other);
    EXPECT_EQ(ShownMessageBox(), std::nullopt);
    // Nobody may hold the first deck any more: neither the other copy, closed above, nor this one,
    // which has moved on to another file.
    EXPECT_TRUE(LockIsFree(deck));
    EXPECT_FALSE(LockIsFree(other));
    TypeNotes(" 5");
    Choose(IDM_FILE_SAVE);
    // A lock stays with the file it was taken on, not with the path. The probe opens the path
    // afresh, so it sees whether the newly written file is held as well.
    EXPECT_FALSE(LockIsFree(other));
    Close();
  });
}

const char kNotACardFile[] = "The file %1 is not a card file.";
const char kNotAFile[] = "%1 is not a regular file.  Cards can be kept only in a regular file.";

struct RefusedCase {
  const char* name;
  // A plain function pointer is enough, since the lambdas below capture nothing and get the path
  // as an argument.
  void (*make)(const std::string& path);
  const char* message;  // with %1 for the path
};

class RefusedFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFile, GivenAtTheStartIsNeverTheOneSaveWrites) {
  const RefusedCase& c = GetParam();
  Scenario s;
  const std::string path = s.path("given");
  c.make(path);
  // Only a regular file is read before and after: reading the pipe would wait for a writer that
  // never comes, and a folder has no bytes to read.
  const bool regular = std::filesystem::is_regular_file(path);
  const std::string before = regular ? ReadBytes(path) : "";
  std::string message = c.message;
  // Puts the path in place of the two characters %1, which both messages contain.
  message.replace(message.find("%1"), 2, path);
  s.run({path}, [&] {
    EXPECT_EQ(Answer(MBID_OK), message);
    EXPECT_EQ(Title(), "Tessary - Untitled");
    InsertCardThroughDialog("Dane", "6 Moor");
    Choose(IDM_FILE_SAVE);
    // The empty name shows that the refused path was not kept. Save therefore asks where to write
    // instead of writing over the file it could not read.
    EXPECT_EQ(CancelFile().initialFile, "");
    Close();
    Answer(MBID_NO);
  });
  if (regular) {
    EXPECT_EQ(ReadBytes(path), before);
  }
}

// DamagedCount is 4 + 10400 = 10404 bytes long, the size of a proper deck file, so it is the
// contents that are wrong and not the length. The pipe and the folder are refused for their kind,
// with the other message.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedFile,
    ::testing::Values(
        RefusedCase{"TextFile", [](const std::string& p) { WriteBytes(p, "Dear Sir,\n"); },
                    kNotACardFile},
        RefusedCase{"DamagedCount",
                    [](const std::string& p) { WriteBytes(p, Le32(99) + std::string(10400, 'x')); },
                    kNotACardFile},
        RefusedCase{"Pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, kNotAFile},
        RefusedCase{"Folder", [](const std::string& p) { std::filesystem::create_directory(p); },
                    kNotAFile}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RefusedByOpen, TellsWhyAndKeepsTheDeck) {
  Scenario s;
  const std::string deck = s.path("deck");
  WriteDeckFile(deck, kDeck);
  WriteBytes(s.path("letter"), "Dear Sir,\n");
  // Opening a pipe for reading normally waits until someone writes to it, so this also shows that
  // the refusal comes without the program hanging.
  ASSERT_EQ(::mkfifo(s.path("pipe").c_str(), 0600), 0);
  s.run({deck}, [&] {
    ChooseAndPickFile(IDM_FILE_OPEN, s.path("letter"));
    EXPECT_EQ(Answer(MBID_OK), "The file " + s.path("letter") + " is not a card file.");
    ChooseAndPickFile(IDM_FILE_OPEN, s.path("pipe"));
    EXPECT_EQ(
        Answer(MBID_OK),
        s.path("pipe") + " is not a regular file.  Cards can be kept only in a regular file.");
    // Two refusals in a row leave the title and the tabs of the first deck as they were.
    EXPECT_EQ(Title(), "Tessary - " + deck);
    EXPECT_THAT(Tabs(), ElementsAre("~A", "adams", "~C", "Cole"));
    Close();
  });
}

TEST(SaveAs, AFailedSaveToANewNameLeavesNoEmptyFile) {
  Scenario s;
  const std::string target = s.path("new deck");
  s.run({}, [&] {
    InsertCardThroughDialog("Dane", "6 Moor");
    Choose(IDM_FILE_SAVEAS);
    // Set up once the dialog is open and just before the name is picked, so that the fault meets
    // the save.
    os::InjectWriteFaults(1, os::WriteFault::kFail);
    PickFile(target);
    EXPECT_EQ(Answer(MBID_OK), "Cannot open output file.");
    EXPECT_FALSE(std::filesystem::exists(target));
    // A failed save must not clear the changed state, or closing would drop the card without a
    // question.
    EXPECT_TRUE(DeckModified());
    Close();
    Answer(MBID_NO);
  });
}

}  // namespace
}  // namespace scenario
