#pragma once
// A program started by the benchmark, and what /proc tells of it.

#include <sys/types.h>

#include <string>
#include <vector>

class Process {
 public:
  // Starts program with the arguments, this process's environment plus `environment` (NAME=VALUE
  // each, taking precedence), in the folder given (empty: this one), its standard output and
  // error appended to logPath.
  Process(const std::string& program, const std::vector<std::string>& arguments,
          const std::vector<std::string>& environment, const std::string& logPath,
          const std::string& folder = {});
  // Ends it (SIGTERM, then SIGKILL after two seconds) and waits for it.
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool started() const { return pid_ > 0; }
  // False once it has ended.
  bool running();
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
};

// Private_Dirty of /proc/PID/smaps_rollup in KiB: the pages the process alone has written to,
// whatever else the machine maps; -1 when unreadable.
long PrivateDirtyKiB(pid_t pid);
// The voluntary context switches of all its threads so far, each one a wake-up after a wait;
// -1 when unreadable.
long VoluntarySwitches(pid_t pid);
