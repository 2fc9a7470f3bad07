// A save that meets a failing system call, end to end: for every step a clean save makes, on an
// existing deck and on a new file, with unnamed and with named copies, each of the errors a disk
// or a file system gives. A save either fails cleanly (the message, the window and its changes
// kept, the old file as it was and tagged, nothing left beside it) or succeeds whole (the new deck
// in place and tagged, nothing left).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/os/faulthook.h"
#include "resources/ids.h"
#include "tests/support/savekinds.h"
#include "tests/support/scenario.h"
#include "tests/support/scratchdir.h"

namespace scenario {
namespace {

using os::FileStep;
using tessary::testing::AllSaveKinds;
using tessary::testing::SaveKindName;
using tessary::testing::SaveKindTest;
using tessary::testing::UserAttribute;
using ::testing::ElementsAre;

const std::string kTag = std::string("\xFD\xFF\x13\x00", 4) + "Olvane Tessary Data";
const std::vector<Card> kOldDeck = {{"Ames", "1 Road"}};

const char* StepName(FileStep step) {
  switch (step) {
    case FileStep::kOpen:
      return "open";
    case FileStep::kWrite:
      return "write";
    case FileStep::kFlush:
      return "flush";
    case FileStep::kLink:
      return "link";
    case FileStep::kRename:
      return "rename";
    case FileStep::kAttribute:
      return "attribute";
    case FileStep::kBackup:
      return "backup";
    case FileStep::kInPlaceWrite:
      return "in-place write";
    case FileStep::kInPlaceFlush:
      return "in-place flush";
    case FileStep::kLinkNewFile:
      return "new file's link";
  }
  return "?";
}

std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Where the deck is saved: an existing, tagged deck or a name that does not exist yet.
struct SavedDeck {
  bool existing;
  std::string folder;
  std::string file;

  SavedDeck(const Scenario& s, bool exists)
      : existing(exists), folder(s.path("decks")), file(folder + "/deck.tsy") {
    std::filesystem::create_directory(folder);
    if (!existing) return;
    WriteDeckFile(file, kOldDeck);
    ::setxattr(file.c_str(), "user..TYPE", kTag.data(), kTag.size(), 0);
  }

  // Makes a change the save should write, as the user would.
  void Change() const {
    if (existing) {
      TypeNotes(" 5");
    } else {
      InsertCardThroughDialog("Dane", "6 Moor");
    }
  }
  std::vector<Card> Changed() const {
    return existing ? std::vector<Card>{{"Ames", "1 Road 5"}}
                    : std::vector<Card>{{"Dane", "6 Moor"}};
  }
};

// Whether a check failed after the test's first `parts` results.
bool FailedSince(int parts) {
  const ::testing::TestResult* result =
      ::testing::UnitTest::GetInstance()->current_test_info()->result();
  for (int i = parts; i < result->total_part_count(); ++i)
    if (result->GetTestPartResult(i).failed()) return true;
  return false;
}

// Runs `body` in a child process, since the program runs once per process; the child's failed
// checks show in its output. Returns the child's exit code, or -1 when a check failed in it or it
// did not end normally. Only the child's own checks count: the test may have failed before.
int InChild(const std::function<int()>& body) {
  std::fflush(stdout);
  const int parts =
      ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
  const pid_t child = ::fork();
  if (child == 0) {
    const int code = body();
    std::fflush(stdout);
    ::_exit(FailedSince(parts) ? 255 : code);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) && WEXITSTATUS(status) != 255 ? WEXITSTATUS(status) : -1;
}

std::vector<FileStep> recorded;
void Record(FileStep step, ULONG) {
  recorded.push_back(step);
}

std::vector<FileStep> RecordASave(bool existing);

// The steps of one clean save, in order.
std::vector<FileStep> StepsOfASave(bool existing) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const int code = InChild([&] {
    ::close(fds[0]);
    for (const FileStep step : RecordASave(existing)) {
      const char byte = static_cast<char>(step);
      if (::write(fds[1], &byte, 1) != 1) return 1;
    }
    return 0;
  });
  ::close(fds[1]);
  std::vector<FileStep> steps;
  char byte = 0;
  while (::read(fds[0], &byte, 1) == 1)
    steps.push_back(static_cast<FileStep>(byte));
  ::close(fds[0]);
  EXPECT_EQ(code, 0);
  return steps;
}

std::vector<FileStep> RecordASave(bool existing) {
  Scenario s;
  SavedDeck deck(s, existing);
  recorded.clear();
  s.run({deck.file}, [&] {
    deck.Change();
    os::SetStepHook(&Record);
    Choose(IDM_FILE_SAVE);
    os::SetStepHook(nullptr);
    EXPECT_EQ(ShownMessageBox(), std::nullopt);
    Close();
  });
  return recorded;
}

struct Verdict {
  bool refused = false;
};

// One save with `error` at the `occurrence`-th time `step` is reached; checks what it leaves.
Verdict SaveMeeting(bool existing, FileStep step, ULONG occurrence, int error) {
  Scenario s;
  SavedDeck deck(s, existing);
  const std::string oldBytes = existing ? ReadBytes(deck.file) : std::string();
  Verdict verdict;
  s.run({deck.file}, [&] {
    deck.Change();
    os::InjectStepFault(step, error, occurrence);
    Choose(IDM_FILE_SAVE);
    os::InjectStepFault(step, 0);
    verdict.refused = ShownMessageBox().has_value();
    if (verdict.refused) {
      EXPECT_EQ(Answer(MBID_OK), "Cannot open output file.");
      EXPECT_FALSE(ProgramEnded());
      EXPECT_TRUE(DeckModified());
      EXPECT_EQ(Deck(), deck.Changed());
      Close();
      Answer(MBID_NO);
    } else {
      EXPECT_FALSE(DeckModified());
      Close();
    }
    EXPECT_TRUE(ProgramEnded());
  });
  if (verdict.refused && existing) {
    EXPECT_EQ(ReadBytes(deck.file), oldBytes) << "the old deck was changed";
    EXPECT_EQ(UserAttribute(deck.file, ".TYPE"), kTag) << "the old deck lost its tag";
  } else if (verdict.refused) {
    EXPECT_FALSE(std::filesystem::exists(deck.file)) << "a failed save left a file at the name";
  } else {
    EXPECT_EQ(DeckInFile(deck.file), deck.Changed()) << "a save reported whole is not";
    EXPECT_EQ(UserAttribute(deck.file, ".TYPE"), kTag)
        << "a save reported whole left the deck untagged";
  }
  std::set<std::string> expected;
  if (existing || !verdict.refused) expected.insert("deck.tsy");
  EXPECT_EQ(Entries(deck.folder), expected) << "the save left something behind";
  return verdict;
}

// Faults in these steps before the new deck is in place can never leave a whole save.
bool MustRefuse(FileStep step) {
  return step == FileStep::kWrite || step == FileStep::kFlush || step == FileStep::kLink ||
         step == FileStep::kRename || step == FileStep::kLinkNewFile;
}

class SaveFaults : public SaveKindTest {};

TEST_P(SaveFaults, EveryStepMeetingEveryErrorFailsCleanlyOrSavesWhole) {
  const bool existing = GetParam().existing;
  const std::vector<FileStep> steps = StepsOfASave(existing);
  ASSERT_FALSE(steps.empty());
  const std::pair<int, const char*> errors[] = {
      {ENOSPC, "ENOSPC"}, {EIO, "EIO"}, {EACCES, "EACCES"}, {EROFS, "EROFS"}};
  std::map<FileStep, ULONG> seen;
  // Once the new deck is in place a save may carry on past a fault, as past a folder that cannot
  // be flushed, but must then be whole.
  bool inPlace = false;
  int cases = 0;
  int refused = 0;
  int broken = 0;
  for (const FileStep step : steps) {
    const ULONG occurrence = ++seen[step];
    std::string row = std::string(StepName(step)) + " #" + std::to_string(occurrence) + ":";
    for (const auto& [error, errorName] : errors) {
      SCOPED_TRACE(std::string(StepName(step)) + " #" + std::to_string(occurrence) + " " +
                   errorName);
      // Clang 14 cannot capture a structured binding, so the lambda copies it under its name.
      const int code = InChild(
          [&, error = error] { return SaveMeeting(existing, step, occurrence, error).refused; });
      EXPECT_NE(code, -1) << "the case did not hold";
      broken += code == -1 ? 1 : 0;
      ++cases;
      refused += code == 1 ? 1 : 0;
      row += code == 1 ? " failed" : code == 0 ? " saved" : " BROKEN";
      if (!inPlace && MustRefuse(step)) {
        EXPECT_EQ(code, 1) << "the fault was ignored";
      }
    }
    std::printf("%s\n", row.c_str());
    inPlace = inPlace || os::PutsInPlace(step);
  }
  std::printf("%s: %d steps, %d cases: %d failed cleanly, %d saved whole, %d did not hold\n",
              GetParam().name, static_cast<int>(steps.size()), cases, refused,
              cases - refused - broken, broken);
}

INSTANTIATE_TEST_SUITE_P(Save, SaveFaults, AllSaveKinds(), SaveKindName);

}  // namespace
}  // namespace scenario
