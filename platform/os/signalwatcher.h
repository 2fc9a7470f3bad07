#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into work done outside the signal handler: the handler only
// writes the signal number to a pipe, and a small thread reading it decides what happens.

#include <functional>
#include <mutex>

namespace os {

class SignalWatcher {
 public:
  static SignalWatcher& instance();
  void start();
  // Runs on the watcher's thread when a signal is about to end the process at once, before the
  // exit list: the last chance to keep what would otherwise be lost.
  void setLastWords(std::function<void()> action);

 private:
  void watch();
  void handle(int signo);

  int pipe_[2] = {-1, -1};
  bool started_ = false;
  int received_ = 0;
  std::mutex mutex_;
  std::function<void()> lastWords_;
};

}  // namespace os
