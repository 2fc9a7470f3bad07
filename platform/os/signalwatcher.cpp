/*
 * Passes signals from the handler through a pipe to a detached thread. Once start has set up the
 * pipe, the thread and the handlers, each byte read goes to handle, which either leaves the first
 * signal to the hooks or runs the last words and the exit list and ends the process.
 */
#include "platform/os/signalwatcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/os/exitlist.h"
#include "platform/os/oshooks.h"

namespace os {

namespace {
int gWriteEnd = -1;

void OnSignal(int signo) {
  unsigned char byte = static_cast<unsigned char>(signo);
  if (gWriteEnd >= 0) (void)!write(gWriteEnd, &byte, 1);
}
}  // namespace

SignalWatcher& SignalWatcher::instance() {
  static SignalWatcher* watcher = new SignalWatcher;  // never destroyed: its thread never ends
  return *watcher;
}

void SignalWatcher::start() {
  if (started_ || pipe(pipe_) != 0) return;
  started_ = true;
  fcntl(pipe_[0], F_SETFD, FD_CLOEXEC);
  fcntl(pipe_[1], F_SETFD, FD_CLOEXEC);
  // Set before the handlers are installed, so the first signal already finds the pipe.
  gWriteEnd = pipe_[1];
  std::thread([this] { watch(); }).detach();
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signo : {SIGTERM, SIGINT, SIGHUP})
    sigaction(signo, &action, nullptr);
}

void SignalWatcher::watch() {
  for (;;) {
    unsigned char byte = 0;
    ssize_t n = read(pipe_[0], &byte, 1);
    if (n == 1) handle(byte);
  }
}

void SignalWatcher::setLastWords(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  lastWords_ = std::move(action);
}

void SignalWatcher::handle(int signo) {
  ++received_;
  Hooks* hooks = CurrentHooks();
  // A second signal of any of the three kinds skips this request and ends the process.
  if (received_ == 1 && hooks && hooks->requestShutdown()) return;
  std::function<void()> lastWords;
  {
    std::lock_guard lock(mutex_);
    // Copied so that the action runs without the lock and may itself call setLastWords.
    lastWords = lastWords_;
  }
  if (lastWords) lastWords();
  ExitList::instance().run(TC_KILLPROCESS);
  std::fflush(nullptr);
  // SIGTERM, 15, gives status 143, as shells report it.
  _exit(128 + signo);
}

}  // namespace os
