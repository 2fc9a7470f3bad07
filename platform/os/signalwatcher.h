#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into work done outside the signal handler: the handler only
// writes the signal number to a pipe, and a small thread reading it decides what happens.

namespace os {

class SignalWatcher {
 public:
  static SignalWatcher& instance();
  void start();

 private:
  void watch();
  void handle(int signo);

  int pipe_[2] = {-1, -1};
  bool started_ = false;
  int received_ = 0;
};

}  // namespace os
