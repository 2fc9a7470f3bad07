/*
 * Starts this same executable again as a child, with a gtest filter for one test and an
 * environment variable that names it. In the child, RegisterOwnProcessTest finds its own name in
 * that variable and registers the body as a test; in a run without the variable it registers
 * nothing. RunTestInOwnProcess adds the wait for the child and turns its end into an exit code.
 */
#include "tests/support/ownprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>

extern char** environ;

namespace scenario {

namespace {

// Names the one test of its own the started process is for.
constexpr char kOwnProcessVariable[] = "TESSARY_OWN_PROCESS_TEST";

class OwnProcessTest : public ::testing::Test {
 public:
  explicit OwnProcessTest(std::function<void()> body) : body_(std::move(body)) {}
  void TestBody() override { body_(); }

 private:
  std::function<void()> body_;
};

}  // namespace

bool RegisterOwnProcessTest(const char* suite, const char* name, std::function<void()> body,
                            const char* file, int line) {
  const char* wanted = std::getenv(kOwnProcessVariable);
  if (wanted == nullptr || std::string(suite) + "." + name != wanted) return false;
  ::testing::RegisterTest(
      suite, name, nullptr, nullptr, file, line,
      [body = std::move(body)]() -> ::testing::Test* { return new OwnProcessTest(body); });
  return true;
}

int StartTestInOwnProcess(const std::string& test, const Variables& added, const std::string& log) {
  Variables variables = added;
  variables.emplace_back(kOwnProcessVariable, test);
  std::vector<std::string> settings;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string setting = *entry;
    const std::string name = setting.substr(0, setting.find('='));
    bool replaced = false;
    for (const auto& variable : variables)
      replaced = replaced || variable.first == name;
    // An inherited setting that is also in the list is left out, so the child never gets two
    // values for one name.
    if (!replaced) settings.push_back(std::move(setting));
  }
  for (const auto& [name, value] : variables)
    settings.push_back(name + "=" + value);
  // These pointers lead into the strings of settings, which must stay unchanged until posix_spawn
  // returns.
  std::vector<char*> environment;
  for (std::string& setting : settings)
    environment.push_back(setting.data());
  environment.push_back(nullptr);

  std::string program = "/proc/self/exe";
  std::string filter = "--gtest_filter=" + test;
  char* argv[] = {program.data(), filter.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in order, so standard error joins the log already opened and shares its write
  // position.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed != 0 ? -1 : child;
}

int RunTestInOwnProcess(const std::string& test, const Variables& variables,
                        const std::string& log) {
  const pid_t child = StartTestInOwnProcess(test, variables, log);
  int status = 0;
  // A child killed by a signal gives -1, as does one that never started.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace scenario
