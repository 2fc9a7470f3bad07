#pragma once
// A program run by the benchmark: started with extra environment variables, its standard error
// read line by line, its private memory read from /proc, ended at the end.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // The next line of its standard error, nullopt at its end or when the time is up.
  std::optional<std::string> readLine(std::chrono::milliseconds timeout);
  // Private_Clean + Private_Dirty of /proc/PID/smaps_rollup, in KiB; 0 when unreadable.
  long privateKiB() const;

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  std::string buffer_;
};

// The monotonic clock in nanoseconds, as the programs report it.
long long MonotonicNs();
