/*
 * Starts a program with its standard error on a pipe and hands that text back line by line, while
 * the child's private memory is read from /proc. The constructor forks; readLine moves bytes from
 * the pipe into a buffer kept between calls, so text read past one newline serves the next call.
 * The destructor kills and reaps the child, so the object's lifetime bounds the process's.
 */
#include "childprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

extern char** environ;

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, STDOUT_FILENO);
    // putenv keeps the pointer instead of copying, which works because the strings stay in place
    // until execve.
    for (const std::string& e : environment)
      putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments)
      argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execve(program.c_str(), argv.data(), environ);
    // Reached only when execve fails; _exit skips the exit handlers and buffered output that fork
    // copied from the parent.
    _exit(127);
  }
  // The parent gives up its write end, since read reports the end only once nobody holds that end
  // open.
  close(pipeFds[1]);
  fd_ = pipeFds[0];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (fd_ >= 0) close(fd_);
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
      std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return line;
    }
    // Worked out anew each round, so a line arriving in pieces must still be complete by the one
    // deadline.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || fd_ < 0) return std::nullopt;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
    char chunk[4096];
    ssize_t n = read(fd_, chunk, sizeof(chunk));
    if (n <= 0) return std::nullopt;
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

long ChildProcess::privateKiB() const {
  std::ifstream in("/proc/" + std::to_string(pid_) + "/smaps_rollup");
  std::string key;
  long total = 0;
  while (in >> key) {
    long value = 0;
    if (key == "Private_Clean:" || key == "Private_Dirty:") {
      in >> value;
      total += value;
    }
    in.ignore(1 << 20, '\n');
  }
  return total;
}
