// The exit list runs on every way out of the process: the end of main(), DosExit and a
// termination signal. Each case runs in a child process.

#include <gtest/gtest.h>

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/os/dosproc.h"

namespace {

// Ends by calling DosExitList with EXLST_EXIT, while Second simply returns. The list has to go on
// after either kind of ending.
void First(ULONG code) {
  std::fprintf(stderr, "first routine, code %lu\n", static_cast<unsigned long>(code));
  DosExitList(EXLST_EXIT, nullptr);
}

void Second(ULONG) {
  std::fprintf(stderr, "then the second\n");
}

void Removed(ULONG) {
  std::fprintf(stderr, "removed routine ran\n");
}

void AddRoutines() {
  // Second is added before First but with 0x10 in the order byte, against 0 for First. The lower
  // value runs earlier, so the expected output is not the order of the calls.
  ASSERT_EQ(DosExitList(EXLST_ADD | (0x10 << 8), Second), NO_ERROR);
  ASSERT_EQ(DosExitList(EXLST_ADD, First), NO_ERROR);
  ASSERT_EQ(DosExitList(EXLST_ADD, Removed), NO_ERROR);
  ASSERT_EQ(DosExitList(EXLST_REMOVE, Removed), NO_ERROR);
}

class ExitList : public testing::Test {
 protected:
  // In this style the child starts the test program afresh instead of continuing from a fork.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// The routines are added inside the child, so the list of the parent test process stays empty. The
// closing $ allows no output after the second routine.
TEST_F(ExitList, RunsInOrderAtTheNormalEndOfMain) {
  EXPECT_EXIT(
      {
        AddRoutines();
        std::exit(0);  // what returning from main() does
      },
      testing::ExitedWithCode(0), "first routine, code 0\nthen the second\n$");
}

// The routines are given 0 although the process result is 3: their argument is the reason for
// ending, not the exit code.
TEST_F(ExitList, RunsOnDosExitWithTheProcessResult) {
  EXPECT_EXIT(
      {
        AddRoutines();
        DosExit(EXIT_PROCESS, 3);
      },
      testing::ExitedWithCode(3), "first routine, code 0\nthen the second\n$");
}

// The signal must lead to an ordinary exit with 128 + 15 = 143, not to death by signal. The pause
// loop keeps the child from ending in any other way.
TEST_F(ExitList, RunsOnSigtermWithNobodyToShutDown) {
  EXPECT_EXIT(
      {
        AddRoutines();
        kill(getpid(), SIGTERM);
        for (;;)
          pause();
      },
      testing::ExitedWithCode(128 + SIGTERM), "first routine, code 3\nthen the second\n$");
}

// Runs in the parent, so no request here may succeed in adding a routine. Removed was added only
// in the children and is unknown here.
TEST_F(ExitList, RefusesUnknownRequests) {
  EXPECT_EQ(DosExitList(EXLST_ADD, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosExitList(EXLST_REMOVE, Removed), ERROR_INVALID_FUNCTION);
  EXPECT_EQ(DosExitList(9, First), ERROR_INVALID_PARAMETER);
}

}  // namespace
