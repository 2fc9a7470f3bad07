/*
 * Fills a pipe to the brim and checks what TraceOutput does with lines that cannot be written: it
 * drops and counts them, then reports the count ahead of the next line that gets through. The
 * fixture owns both ends, and Drain makes room again.
 */
#include "platform/os/traceoutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/os/uniquefd.h"

namespace {

using os::TraceOutput;
using os::UniqueFd;

// A pipe that nobody reads, filled until it takes no more.
class FullPipe : public ::testing::Test {
 protected:
  void SetUp() override {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_NONBLOCK), 0);
    read_ = UniqueFd(ends[0]);
    write_ = UniqueFd(ends[1]);
    // POSIX lets a pipe write this small go whole or not at all, so the loop ends on a failed
    // write.
    const std::string chunk(512, 'x');
    while (::write(write_.Get(), chunk.data(), chunk.size()) > 0) {
    }
    // The trace writes through a descriptor of its own, as standard output would be: blocking.
    ::fcntl(write_.Get(), F_SETFL, 0);
  }

  std::string Drain() {
    ::fcntl(read_.Get(), F_SETFL, O_NONBLOCK);
    std::string bytes;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(read_.Get(), buffer, sizeof buffer)) > 0)
      bytes.append(buffer, static_cast<std::size_t>(n));
    return bytes;
  }

  UniqueFd read_;
  UniqueFd write_;
};

TEST_F(FullPipe, LinesThatCannotGoOutAreDroppedAndCountedAheadOfTheNext) {
  TraceOutput output(write_.Get());
  output.Write("one\n");
  output.Write("two\n");
  EXPECT_EQ(output.Dropped(), 2u);
  Drain();
  output.Write("three\n");
  EXPECT_EQ(output.Dropped(), 0u);
  EXPECT_EQ(Drain(), "2 trace lines dropped\nthree\n");
}

TEST_F(FullPipe, AReaderThatHasGoneCostsTheLineNotTheProgram) {
  TraceOutput output(write_.Get());
  // Closing the only read end makes a write fail with EPIPE and raise SIGPIPE, whose default
  // action would end the test program.
  read_ = UniqueFd();
  output.Write("nobody reads this\n");
  EXPECT_EQ(output.Dropped(), 1u);
}

}  // namespace
