/*
 * Runs the spooler program as a child that reads the print text from a pipe. StartSpooler makes
 * the pipe and the child, Write feeds the text in, and Close ends the input and turns the child's
 * exit status into the result.
 */
#include "platform/os/spoolersink.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace os {

bool SpoolerSink::Write(const char* bytes, std::size_t size) {
  return WriteAllToFd(input_.Get(), bytes, size);
}

bool SpoolerSink::Close() {
  if (pid_ <= 0) return true;
  // Must precede the wait: a child reading to the end of its input would otherwise never finish,
  // and waitpid would hang.
  const bool closed = input_.Close() == 0;
  int status = 0;
  pid_t done;
  do {
    done = ::waitpid(pid_, &status, 0);
  } while (done < 0 && errno == EINTR);
  // A second Close then returns true without waiting again.
  pid_ = 0;
  return closed && done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::unique_ptr<DeviceSink> StartSpooler(const std::string& program, const std::string& title) {
  int fds[2];
  // Close-on-exec keeps the write end out of the child, which would otherwise hold its own input
  // open. The dup2 copy on standard input lacks the flag and survives.
  if (::pipe2(fds, O_CLOEXEC) != 0) return nullptr;
  UniqueFd readEnd(fds[0]);
  UniqueFd writeEnd(fds[1]);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return nullptr;
  posix_spawn_file_actions_adddup2(&actions, readEnd.Get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  // The child starts with default signal handling and an empty mask, whatever this program set.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  sigset_t pipeOnly;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &pipeOnly);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // Without a title the spooler names the job "(stdin)".
  std::string titleOption = "-t";
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  if (!title.empty()) {
    // The title is an argument of its own and no shell is involved, so spaces in it need no
    // quoting.
    argv.push_back(titleOption.data());
    argv.push_back(const_cast<char*>(title.c_str()));
  }
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    // posix_spawn returns its error instead of setting errno, so it is put there for the caller.
    errno = rc;
    return nullptr;
  }
  return std::make_unique<SpoolerSink>(std::move(writeEnd), pid);
}

}  // namespace os
