// The recovery copy: a changed deck is kept in the state folder a little after the last change,
// goes when the changes are saved or dropped, and is offered at the next start.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/shared.h"
#include "resources/ids.h"
#include "shell/recovery.h"
#include "tests/support/features.h"
#include "tests/support/ownprocess.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;

constexpr char kRestoreQuestion[] =
    "Changes that were not saved were kept when Tessary last ended.  Do you want to restore them?";
// Where the child programs below keep their copies, and what they tell the parent.
constexpr char kStateVariable[] = "TESSARY_TEST_RECOVERY_STATE";
constexpr char kDeckVariable[] = "TESSARY_TEST_RECOVERY_DECK";
constexpr char kMarkVariable[] = "TESSARY_TEST_RECOVERY_MARK";

// The copies in a state folder (XDG_STATE_HOME).
std::vector<fs::path> CopiesIn(const fs::path& state) {
  std::vector<fs::path> copies;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(state / "tessary", error))
    if (entry.path().extension() == ".recovery") copies.push_back(entry.path());
  return copies;
}

bool WaitUntil(const std::function<bool()>& condition) {
  for (int i = 0; i < 1000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class Recovery : public testing::Test {
 protected:
  void SetUp() override {
    SetRecoveryDelays(20, 200);
    WriteDeckFile(deck, {{"Adams", "1 Oak Road"}, {"Baker", "b"}});
  }
  void TearDown() override { SetRecoveryDelays(3000, 30000); }

  std::vector<fs::path> copies() { return CopiesIn(s.path("")); }
  // The one copy once it has been written.
  fs::path waitForCopy() {
    EXPECT_TRUE(WaitUntil([this] { return copies().size() == 1; })) << "no recovery copy";
    return copies().empty() ? fs::path() : copies().front();
  }
  // What a program killed after its changes leaves: the copy, as another process left it.
  std::string leaveCopy() {
    RunTestInOwnProcess("RecoveryChild.ChangesAndIsKilled",
                        {{kStateVariable, s.path("")}, {kDeckVariable, deck}},
                        s.path("killed.log"));
    EXPECT_EQ(copies().size(), 1u) << ReadBytes(s.path("killed.log"));
    return copies().empty() ? std::string() : ReadBytes(copies().front());
  }

  Scenario s;
  const std::string deck = s.path("deck");
};

TEST_F(Recovery, TheCopyAppearsAfterTheChangesAndGoesWithNo) {
  const std::string before = ReadBytes(deck);
  s.run({deck}, [this] {
    TypeNotes(", Springfield");
    const fs::path copy = waitForCopy();
    EXPECT_NE(ReadBytes(copy).find("1 Oak Road, Springfield"), std::string::npos);
    EXPECT_NE(ReadBytes(copy).find(deck), std::string::npos);
    EXPECT_EQ(fs::status(copy).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    CloseWithoutSaving();
    EXPECT_TRUE(copies().empty());
  });
  EXPECT_EQ(ReadBytes(deck), before);
}

TEST_F(Recovery, LoadingTheDeckAtTheStartLeavesNothingToWrite) {
  // A copy still due would wake the idle program to find nothing to keep.
  SetRecoveryDelays(3600 * 1000, 3600 * 1000);
  s.run({deck}, [] {
    EXPECT_EQ(NotesText(), "1 Oak Road");
    Settle();
    EXPECT_FALSE(RecoveryCopyPending());
    PageForward();
    Settle();
    EXPECT_EQ(NotesText(), "b");
    EXPECT_FALSE(RecoveryCopyPending());
  });
}

TEST_F(Recovery, NothingIsWrittenWhileTheUserTypesButAllOfItWhenTheCloseQuestionIsAsked) {
  SetRecoveryDelays(3600 * 1000, 3600 * 1000);
  s.run({deck}, [this] {
    TypeNotes(", Springfield");
    Settle();
    EXPECT_TRUE(copies().empty());
    Close();
    WaitForMessageBox();
    // The copy is written as the question is asked, by the writer in the background.
    const fs::path copy = waitForCopy();
    EXPECT_EQ(copies().size(), 1u);
    EXPECT_NE(ReadBytes(copy).find("1 Oak Road, Springfield"), std::string::npos);
    Answer(MBID_NO);
  });
  EXPECT_TRUE(copies().empty());
}

TEST_F(Recovery, ASaveRemovesTheCopyAndWritesOnlyTheCardFile) {
  s.run({deck}, [this] {
    TypeNotes(", Springfield");
    waitForCopy();
    Choose(IDM_FILE_SAVE);
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(DeckInFile(deck)[0].notes, "1 Oak Road, Springfield");
    Close();
  });
  EXPECT_TRUE(copies().empty());
}

TEST_F(Recovery, RestoringAtTheNextStartGivesTheChangedDeckUnderItsName) {
  leaveCopy();
  s.run({}, [this] {
    EXPECT_EQ(Answer(MBID_YES), kRestoreQuestion);
    Settle();
    EXPECT_EQ(Deck(), (std::vector<Card>{
                          {"Adams", "1 Oak Road, Springfield"}, {"Baker", "b"}, {"Clark", "c"}}));
    EXPECT_EQ(Title(), "Tessary - " + deck);
    EXPECT_TRUE(DeckModified());
    EXPECT_EQ(copies().size(), 1u);
    Close();
    Answer(MBID_YES);
  });
  EXPECT_EQ(
      DeckInFile(deck),
      (std::vector<Card>{{"Adams", "1 Oak Road, Springfield"}, {"Baker", "b"}, {"Clark", "c"}}));
  EXPECT_TRUE(copies().empty());
}

TEST_F(Recovery, DecliningRemovesTheCopy) {
  leaveCopy();
  s.run({deck}, [this] {
    EXPECT_EQ(Answer(MBID_NO), kRestoreQuestion);
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(Deck(), (std::vector<Card>{{"Adams", "1 Oak Road"}, {"Baker", "b"}}));
    EXPECT_FALSE(DeckModified());
    Close();
    EXPECT_TRUE(ProgramEnded());
  });
}

TEST_F(Recovery, ACopyOlderThanItsFileIsNotOffered) {
  leaveCopy();
  const auto copyTime = fs::last_write_time(copies().front());
  fs::last_write_time(deck, copyTime + std::chrono::seconds(5));
  s.run({deck}, [this] {
    Settle();
    EXPECT_FALSE(ShownMessageBox());
    EXPECT_TRUE(copies().empty());
  });
}

// How a copy can be damaged; offsets in the copy: the header's name length at 20, the deck's
// count at 32, the name behind the deck.
struct Damage {
  const char* name;
  std::string (*damage)(std::string good);
};

std::string WithByte(std::string bytes, std::size_t at, char value) {
  bytes[at] = value;
  return bytes;
}

class DamagedCopy : public Recovery, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedCopy, IsRemovedWithoutAQuestion) {
  const std::string good = leaveCopy();
  ASSERT_FALSE(good.empty());
  WriteBytes(copies().front(), GetParam().damage(good));
  s.run({deck}, [this] {
    Settle();
    EXPECT_FALSE(ShownMessageBox());
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(Deck().size(), 2u);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Recovery, DamagedCopy,
    testing::Values(
        Damage{"Empty", [](std::string) { return std::string(); }},
        Damage{"CutShort", [](std::string good) { return good.substr(0, good.size() - 1); }},
        Damage{"OneByteTooMany", [](std::string good) { return good + "x"; }},
        Damage{"AnotherMagic", [](std::string good) { return WithByte(good, 0, 'X'); }},
        Damage{"AnotherVersion", [](std::string good) { return WithByte(good, 8, 2); }},
        Damage{"ANameLongerThanAnyName", [](std::string good) { return WithByte(good, 23, 1); }},
        Damage{"ACountOutsideTheDeck", [](std::string good) { return WithByte(good, 32, 99); }},
        Damage{"AZeroInTheName", [](std::string good) { return WithByte(good, 32 + 10404, 0); }},
        Damage{"TextOnly", [](std::string good) { return std::string(good.size(), 'a'); }}),
    [](const testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

// A second program started while this one runs neither offers nor takes this one's copy.
TEST_F(Recovery, TwoProgramsKeepACopyEach) {
  s.run({deck}, [this] {
    TypeNotes(", Springfield");
    const fs::path mine = waitForCopy();
    const std::string myBytes = ReadBytes(mine);
    EXPECT_EQ(RunTestInOwnProcess("RecoveryChild.SecondProgram",
                                  {{kStateVariable, s.path("")}, {kDeckVariable, deck}},
                                  s.path("second.log")),
              0)
        << ReadBytes(s.path("second.log"));
    EXPECT_EQ(copies(), std::vector<fs::path>{mine});
    EXPECT_EQ(ReadBytes(mine), myBytes);
    CloseWithoutSaving();
  });
}

// A second program shares its parent's state folder, in place of the one its scenario set.
const char* UseParentsStateFolder() {
  const char* state = std::getenv(kStateVariable);
  if (state != nullptr) ::setenv("XDG_STATE_HOME", state, 1);
  return state;
}

const bool kSecondProgram = RegisterOwnProcessTest("RecoveryChild", "SecondProgram", [] {
  Scenario s;
  const char* state = UseParentsStateFolder();
  ASSERT_NE(state, nullptr);
  SetRecoveryDelays(20, 200);
  s.run({std::getenv(kDeckVariable)}, [state] {
    Settle();
    // The deck is open in the first program: the second says so, and offers no copy.
    EXPECT_NE(Answer(MBID_OK).find("is already open in another copy of Tessary"),
              std::string::npos);
    EXPECT_FALSE(ShownMessageBox());
    InsertCardThroughDialog("Clark", "c");
    EXPECT_TRUE(WaitUntil([state] { return CopiesIn(state).size() == 2; }));
    CloseWithoutSaving();
    EXPECT_EQ(CopiesIn(state).size(), 1u);
  });
});

// A program that changes the deck and is killed once its copy holds the changes.
const bool kChangesAndIsKilled = RegisterOwnProcessTest("RecoveryChild", "ChangesAndIsKilled", [] {
  Scenario s;
  const char* state = UseParentsStateFolder();
  ASSERT_NE(state, nullptr);
  SetRecoveryDelays(20, 200);
  s.run({std::getenv(kDeckVariable)}, [state] {
    TypeNotes(", Springfield");
    InsertCardThroughDialog("Clark", "c");
    WaitUntil([state] {
      const std::vector<fs::path> copies = CopiesIn(state);
      return copies.size() == 1 && ReadBytes(copies.front()).find("Clark") != std::string::npos;
    });
    ::kill(::getpid(), SIGKILL);
  });
});

// A program that has typed into the notes and waits to be ended from outside.
const bool kTypesAndWaitsForTheEnd =
    RegisterOwnProcessTest("RecoveryChild", "TypesAndWaitsForTheEnd", [] {
      Scenario s;
      ASSERT_NE(UseParentsStateFolder(), nullptr);
      SetRecoveryDelays(3600 * 1000, 3600 * 1000);
      s.run({std::getenv(kDeckVariable)}, [] {
        TypeNotes(", Springfield");
        Settle();
        WriteBytes(std::getenv(kMarkVariable), "typed");
        WaitUntil([] { return ShownMessageBox().has_value(); });
        WriteBytes(std::getenv(kMarkVariable), "asked");
        for (;;)
          std::this_thread::sleep_for(std::chrono::seconds(1));
      });
    });

TEST_F(Recovery, ASecondSigtermKeepsTheCopyBeforeTheProgramEnds) {
  const int child = StartTestInOwnProcess(
      "RecoveryChild.TypesAndWaitsForTheEnd",
      {{kStateVariable, s.path("")}, {kDeckVariable, deck}, {kMarkVariable, s.path("mark")}},
      s.path("child.log"));
  ASSERT_GT(child, 0);
  auto mark = [this](const std::string& text) {
    return WaitUntil([&] { return ReadBytes(s.path("mark")) == text; });
  };
  ASSERT_TRUE(mark("typed")) << ReadBytes(s.path("child.log"));
  EXPECT_TRUE(copies().empty());  // nothing written while typing
  // Two signals sent at once may arrive as one: the second goes once the first has been taken.
  ::kill(child, SIGTERM);
  EXPECT_TRUE(mark("asked"));
  ::kill(child, SIGTERM);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM)
      << status << ReadBytes(s.path("child.log"));
  ASSERT_EQ(copies().size(), 1u) << ReadBytes(s.path("child.log"));
  EXPECT_EQ(DeckInFile(deck)[0].notes, "1 Oak Road");

  s.run({deck}, [] {
    EXPECT_EQ(Answer(MBID_YES), kRestoreQuestion);
    Settle();
    EXPECT_EQ(NotesText(), "1 Oak Road, Springfield");
    CloseWithoutSaving();
  });
}

}  // namespace
}  // namespace scenario
