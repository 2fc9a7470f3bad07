// The installed program's own options, answered before any window exists.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Outcome {
  int code;
  std::string out;
};

// Runs the program with these options; standard error joins standard output when asked.
Outcome RunTessary(const std::string& options, bool withErrors = false) {
  std::string command = std::string(TESSARY_BINARY_DIR) + "/app/tessary " + options +
                        (withErrors ? " 2>&1" : " 2>/dev/null");
  Outcome outcome{-1, {}};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return outcome;
  std::array<char, 256> chunk;
  while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe))
    outcome.out.append(chunk.data(), n);
  int status = ::pclose(pipe);
  outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(Program, HelpAndVersionAnswerOnStandardOutput) {
  Outcome help = RunTessary("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("Usage: tessary [OPTION]... [CARD-FILE]\n", 0), 0u) << help.out;
  Outcome version = RunTessary("--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, std::string("tessary ") + TESSARY_VERSION + "\n");
}

TEST(Program, AnUnknownDriverIsRefused) {
  Outcome outcome = RunTessary("--driver=nonesuch", true);
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out, "tessary: unknown driver 'nonesuch'\n");
}

}  // namespace
