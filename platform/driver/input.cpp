#include "platform/driver/input.h"

#include <thread>

#include "platform/os/activity.h"
#include "platform/pm/system/system.h"

namespace pm {

namespace {

// Whether a thread waiting for messages has something it could run now.
bool HasRunnableWork(MessageQueue& queue) {
  if (!queue.sends.empty()) return true;
  if (queue.state == QueueState::kRunning) return true;
  if (queue.state != QueueState::kWaitingForMessages) return false;
  if (Sys().gate.permits(queue)) {
    for (const QMSG& qmsg : queue.posted) {
      if (qmsg.hwnd == NULLHANDLE || Sys().find(qmsg.hwnd)) return true;
    }
    if (queue.isUi && !Sys().inputs.empty()) return true;
  }
  return PaintPending(queue, NULLHANDLE);
}

bool IdleLocked() {
  if (os::RunningThreads() != 0 || os::PendingWakeups() != 0) return false;
  for (const PendingSend* send : Sys().awaitedSends) {
    if (send->done) return false;  // answered, its sender about to go on
  }
  for (auto& [handle, queue] : Sys().queues) {
    if (HasRunnableWork(*queue)) return false;
  }
  if (!Sys().inputs.empty() && !Sys().uiQueue()) return false;
  return Sys().changes.empty() && Sys().driverCalls.empty();
}

}  // namespace

bool WaitUntilIdle(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  Lock lock(Sys().mutex);
  for (;;) {
    if (IdleLocked()) {
      // A thread can be between two waits of the control program, where the window system does
      // not see it; a second look after a moment settles that.
      auto seen = Sys().generation;
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      lock.lock();
      if (IdleLocked() && seen == Sys().generation) return true;
      continue;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    Sys().idleCv.wait_for(lock, std::chrono::milliseconds(5));
  }
}

}  // namespace pm
