#pragma once
// SIGPIPE held back on the calling thread while it writes to a descriptor whose reader may have
// gone away; one raised meanwhile is taken off again so that it is never delivered later.

#include <signal.h>

namespace os {

class SigpipeGuard {
 public:
  SigpipeGuard();
  SigpipeGuard(const SigpipeGuard&) = delete;
  SigpipeGuard& operator=(const SigpipeGuard&) = delete;
  ~SigpipeGuard();

 private:
  sigset_t pipe_;
  sigset_t old_;
  bool alreadyPending_ = false;
};

}  // namespace os
