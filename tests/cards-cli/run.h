#pragma once
// Runs the built tessary-cards as a user would, with its standard input given and its outputs
// kept, in a scratch folder.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/scratchdir.h"

namespace tessary::testing {

struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string Fixture(const std::string& name) {
  return std::string(TESSARY_SOURCE_DIR) + "/tests/cards-cli/fixtures/" + name;
}

// Runs the program in `folder` with `args`; standard input and outputs go through files there.
inline CliResult RunCards(const ScratchDir& folder, const std::vector<std::string>& args,
                          const std::string& input = "") {
  const std::string in = folder.Path(".stdin"), out = folder.Path(".stdout"),
                    err = folder.Path(".stderr");
  WriteFileBytes(in, input);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const std::string dir = folder.Path("");
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    const int fds[3] = {::open(in.c_str(), O_RDONLY),
                        ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
                        ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)};
    for (int i = 0; i < 3; ++i)
      ::dup2(fds[i], i);
    const std::string program = std::string(TESSARY_BINARY_DIR) + "/cards-cli/tessary-cards";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
      argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  CliResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFileBytes(out);
  result.err = ReadFileBytes(err);
  return result;
}

}  // namespace tessary::testing
