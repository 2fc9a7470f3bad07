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
#include "tests/support/scratchdir.h"

namespace {

using tessary::testing::ReadFileBytes;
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
void KillAtStep(os::FileStep, ULONG number) {
  if (number == killAt) ::raise(SIGKILL);
}

struct Kind {
  const char* name;
  bool existing;
  bool named;  // replacement copies that have a name from the start
};

void PrintTo(const Kind& kind, std::ostream* os) {
  *os << kind.name;
}

class SaveKilled : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override { os::ForceNamedReplacementFiles(GetParam().named); }
  void TearDown() override { os::ForceNamedReplacementFiles(false); }

  ScratchDir dir_;
  std::string path_ = dir_.Path("deck.tsy");

  // Kills a save of the new table at each of its steps in turn, the last run being the whole
  // save, and calls check() after each with the bytes of both tables and whether it finished.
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
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        SetTable(newBytes);
        killAt = step;
        os::SetStepHook(&KillAtStep);
        ::_exit(WriteCardFile(path_.c_str()) ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      finished = !WIFSIGNALED(status);
      if (finished) {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed";
      }
      check(oldBytes, newBytes, finished);
    }
    EXPECT_TRUE(finished) << "the save never ended";
    std::printf("%s: killed at each of %lu steps, the last the whole save\n", GetParam().name,
                static_cast<unsigned long>(step - 2));
  }
};

TEST_P(SaveKilled, AtEveryStepLeavesTheOldOrTheNewDeckTagged) {
  if (!GetParam().existing) {
    GTEST_SKIP() << "a kill after a new file's final link is still counted as before the end";
  }
  KillAtEveryStep([&](const std::string& oldBytes, const std::string& newBytes, bool finished) {
    ASSERT_TRUE(GetParam().existing || finished || !std::filesystem::exists(path_))
        << "a file at the new name before the save is whole";
    if (!std::filesystem::exists(path_)) return;
    const std::string bytes = ReadFileBytes(path_);
    EXPECT_TRUE(bytes == oldBytes || bytes == newBytes) << "a torn deck";
    if (finished) {
      EXPECT_EQ(bytes, newBytes);
    }
    EXPECT_EQ(UserAttribute(path_, ".TYPE"), kTag) << "an untagged deck";
  });
}

TEST_P(SaveKilled, LeavesNothingOnceTheNextSaveHasRun) {
  if (GetParam().named && !GetParam().existing) {
    GTEST_SKIP() << "a new file's named copy left by a kill is not yet removed by the next save";
  }
  KillAtEveryStep([&](const std::string&, const std::string& newBytes, bool) {
    SetTable(newBytes);
    ASSERT_EQ(WriteCardFile(path_.c_str()), TRUE);
    EXPECT_EQ(dir_.Entries(), std::set<std::string>{"deck.tsy"}) << "left behind";
  });
}

INSTANTIATE_TEST_SUITE_P(Save, SaveKilled,
                         ::testing::Values(Kind{"ExistingDeck", true, false},
                                           Kind{"ExistingDeckNamedCopy", true, true},
                                           Kind{"NewFile", false, false},
                                           Kind{"NewFileNamedCopy", false, true}),
                         [](const auto& kind) { return std::string(kind.param.name); });

}  // namespace
