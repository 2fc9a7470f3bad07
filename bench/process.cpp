/*
 * Starts a program with posix_spawn and reads figures about a process from /proc. The constructor
 * builds the argument and environment lists and queues the child's redirections. running() and the
 * destructor share ended_, which records that the child was reaped, so its number is not waited
 * for or signalled again. The /proc readers take just a pid and keep no state.
 */
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace {

// The value after `key` in a /proc file of "Key:   value" lines, or -1.
long ProcValue(const std::string& path, const std::string& key) {
  std::ifstream in(path);
  std::string word;
  while (in >> word) {
    if (word == key) {
      long value = -1;
      in >> value;
      return value;
    }
    // Drops the rest of the line, so the next word read is a key again.
    in.ignore(1 << 20, '\n');
  }
  return -1;
}

std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> merged(extra);
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry(*e);
    std::string name = entry.substr(0, entry.find('='));
    bool overridden = false;
    // The '=' makes names match whole; without it an inherited LANG=C would be dropped because
    // LANGUAGE=en was given.
    for (const std::string& x : extra)
      overridden = overridden || x.starts_with(name + "=");
    if (!overridden) merged.push_back(entry);
  }
  return merged;
}

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged while
// they are used. The closing null marks the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings)
    pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Process::Process(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, const std::string& logPath,
                 const std::string& folder) {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> envp = MergedEnvironment(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  // Actions run in the order added: standard error can copy standard output only once that leads
  // to the log.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Added after the log is opened, so a relative logPath is still resolved in the parent's folder.
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  auto args = Pointers(argv);
  auto env = Pointers(envp);
  if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, args.data(), env.data()) != 0)
    pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

Process::~Process() {
  if (pid_ <= 0 || ended_) return;
  // Asked first, so that an X server removes its lock file; killed if it does not end soon.
  kill(pid_, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
    usleep(20000);
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

bool Process::running() {
  if (pid_ <= 0 || ended_) return false;
  // WNOHANG makes waitpid return 0 while the child runs; a match means its exit status has now
  // been collected, which can happen only once.
  ended_ = waitpid(pid_, nullptr, WNOHANG) == pid_;
  return !ended_;
}

long PrivateDirtyKiB(pid_t pid) {
  return ProcValue("/proc/" + std::to_string(pid) + "/smaps_rollup", "Private_Dirty:");
}

long VoluntarySwitches(pid_t pid) {
  std::error_code error;
  long total = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    long n = ProcValue((task.path() / "status").string(), "voluntary_ctxt_switches:");
    // A thread that ended after being listed reads as -1 and adds nothing.
    if (n > 0) total += n;
  }
  return error ? -1 : total;
}
