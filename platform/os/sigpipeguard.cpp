/*
 * Blocks SIGPIPE for the life of the guard and consumes one raised meanwhile before restoring the
 * old mask.
 */
#include "platform/os/sigpipeguard.h"

#include <ctime>

namespace os {

SigpipeGuard::SigpipeGuard() {
  sigemptyset(&pipe_);
  sigaddset(&pipe_, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
}

SigpipeGuard::~SigpipeGuard() {
  // A signal pending before the guard existed is left for its owner.
  if (!alreadyPending_) {
    const timespec none{0, 0};
    while (sigtimedwait(&pipe_, nullptr, &none) == SIGPIPE) {
    }
  }
  // Comes last, because unblocking delivers whatever is still pending.
  pthread_sigmask(SIG_SETMASK, &old_, nullptr);
}

}  // namespace os
