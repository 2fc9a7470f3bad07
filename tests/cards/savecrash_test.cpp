// A save killed at each of its steps, in a child process: the deck afterwards is byte for byte
// the old one or the new one and tagged, and once the next save has run nothing else is left in
// its folder.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "cards/cardfile.h"
#include "platform/os/faulthook.h"
#include "tests/support/savekinds.h"
#include "tests/support/scratchdir.h"

namespace {

using tessary::testing::AllSaveKinds;
using tessary::testing::ReadFileBytes;
using tessary::testing::SaveKindName;
using tessary::testing::SaveKindTest;
using tessary::testing::ScratchDir;
using tessary::testing::UserAttribute;
using tessary::testing::WriteFileBytes;

const std::string kTag = std::string("\xFD\xFF\x13\x00", 4) + "Olvane Tessary Data";

std::string TableBytes() {
  return std::string(reinterpret_cast<const char*>(&cardTable), sizeof cardTable);
}

void SetTable(const std::string& bytes) {
  std::memcpy(&cardTable, bytes.data(), sizeof cardTable);
}

void FillTable(const char* tab, const char* notes) {
  cardTable = CardTable{};
  cardTable.count = 1;
  std::strcpy(cardTable.cards[0].tabText, tab);
  std::strcpy(cardTable.cards[0].notes, notes);
}

ULONG killAt = 0;
int stepsOut = -1;  // the pipe the child tells its steps through, the last the one it is killed at
void KillAtStep(os::FileStep step, ULONG number) {
  const char kind = static_cast<char>(step);
  if (::write(stepsOut, &kind, 1) != 1) ::_exit(2);
  if (number == killAt) ::raise(SIGKILL);
}

// Whether the steps before the last, the one the save was killed at, put the new version in place.
bool NewVersionPlaced(const std::string& steps) {
  for (std::size_t i = 0; i + 1 < steps.size(); ++i)
    if (os::PutsInPlace(static_cast<os::FileStep>(steps[i]))) return true;
  return false;
}

class SaveKilled : public SaveKindTest {
 protected:
  ScratchDir dir_;
  std::string path_ = dir_.Path("deck.tsy");

  // Kills a save of the new table at each of its steps in turn, the last run being the whole
  // save, and calls check() after each with the bytes of both tables and whether the new version
  // had taken the file's place: the save finished, or was killed after its final rename or link.
  void KillAtEveryStep(
      const std::function<void(const std::string&, const std::string&, bool)>& check) {
    if (!dir_.HasUserAttributes()) GTEST_SKIP() << "no user extended attributes here";
    FillTable("Old", "1 Road");
    const std::string oldBytes = TableBytes();
    FillTable("New", "2 Lane");
    const std::string newBytes = TableBytes();
    bool finished = false;
    ULONG step = 1;
    for (; !finished && step < 100; ++step) {
      SCOPED_TRACE("killed at step " + std::to_string(step));
      for (const auto& entry : std::filesystem::directory_iterator(dir_.Path(".")))
        std::filesystem::remove(entry.path());
      if (GetParam().existing) {
        SetTable(oldBytes);
        ASSERT_EQ(WriteCardFile(path_.c_str()), TRUE);
      }
      int fds[2];
      ASSERT_EQ(::pipe(fds), 0);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(fds[0]);
        SetTable(newBytes);
        killAt = step;
        stepsOut = fds[1];
        os::SetStepHook(&KillAtStep);
        ::_exit(WriteCardFile(path_.c_str()) ? 0 : 1);
      }
      ::close(fds[1]);
      std::string steps;
      char kind = 0;
      while (::read(fds[0], &kind, 1) == 1)
        steps += kind;
      ::close(fds[0]);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      finished = !WIFSIGNALED(status);
      if (finished) {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed";
      }
      check(oldBytes, newBytes, finished || NewVersionPlaced(steps));
    }
    EXPECT_TRUE(finished) << "the save never ended";
    std::printf("%s: killed at each of %lu steps, the last the whole save\n", GetParam().name,
                static_cast<unsigned long>(step - 2));
  }
};

TEST_P(SaveKilled, AtEveryStepLeavesTheOldOrTheNewDeckTagged) {
  KillAtEveryStep([&](const std::string& oldBytes, const std::string& newBytes, bool placed) {
    if (!std::filesystem::exists(path_)) {
      EXPECT_FALSE(GetParam().existing || placed) << "the deck is gone";
      return;
    }
    ASSERT_TRUE(GetParam().existing || placed) << "a file at the new name before the save is whole";
    const std::string bytes = ReadFileBytes(path_);
    EXPECT_EQ(bytes, placed ? newBytes : oldBytes) << "a torn deck, or the wrong one";
    EXPECT_EQ(UserAttribute(path_, ".TYPE"), kTag) << "an untagged deck";
  });
}

TEST_P(SaveKilled, LeavesNothingOnceTheNextSaveHasRun) {
  KillAtEveryStep([&](const std::string&, const std::string& newBytes, bool) {
    SetTable(newBytes);
    ASSERT_EQ(WriteCardFile(path_.c_str()), TRUE);
    EXPECT_EQ(dir_.Entries(), std::set<std::string>{"deck.tsy"}) << "left behind";
  });
}

INSTANTIATE_TEST_SUITE_P(Save, SaveKilled, AllSaveKinds(), SaveKindName);

}  // namespace
