// The diagnostic trace on standard output: it never holds up the program, whoever reads it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "resources/ids.h"
#include "tests/support/features.h"

namespace scenario {
namespace {

using ::testing::ContainsRegex;

// Standard output becomes a pipe that is full and that nobody reads. On the way out the pipe is
// read to its end, so that a write stuck in it gets free and the run can end either way.
class FullPipeOnStandardOutput {
 public:
  FullPipeOnStandardOutput() {
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK) != 0) throw AutomationError("no pipe");
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    const std::string chunk(512, 'x');
    while (::write(writeEnd_, chunk.data(), chunk.size()) > 0) {
    }
    ::fcntl(writeEnd_, F_SETFL, 0);
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    ::dup2(writeEnd_, STDOUT_FILENO);
  }
  FullPipeOnStandardOutput(const FullPipeOnStandardOutput&) = delete;
  FullPipeOnStandardOutput& operator=(const FullPipeOnStandardOutput&) = delete;
  ~FullPipeOnStandardOutput() {
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
    ::close(writeEnd_);
    ::fcntl(readEnd_, F_SETFL, 0);
    char buffer[4096];
    while (::read(readEnd_, buffer, sizeof buffer) > 0) {
    }
    ::close(readEnd_);
  }

 private:
  int readEnd_ = -1;
  int writeEnd_ = -1;
  int saved_ = -1;
};

TEST(Trace, AFullPipeNobodyReadsNeverHoldsUpTheProgram) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Cole", "3 Hill"}, {"adams", "1 Road"}});
  s.run({}, [&] {
    {
      FullPipeOnStandardOutput blocked;
      // Each of these writes trace lines, on the UI thread and on the worker.
      ChooseAndPickFile(IDM_FILE_OPEN, s.path("deck"));
      InsertCardThroughDialog("Dane", "6 Moor");
      EXPECT_EQ(Deck().size(), 3u);
    }
    // Once standard output takes lines again, the count of those it could not take goes first.
    Choose(IDM_FILE_OPEN);
    EXPECT_EQ(Answer(MBID_NO), "The file has changed.  Do you want to save it?");
    PickFile(s.path("deck"));
    Close();
    EXPECT_TRUE(ProgramEnded());
  });
  EXPECT_THAT(s.output(),
              ContainsRegex("^[1-9][0-9]* trace lines dropped\n2 Cards 10404 BytesRead"));
}

}  // namespace
}  // namespace scenario
