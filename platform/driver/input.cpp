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
  return MayTakePosted(queue) || PaintPending(queue, NULLHANDLE);
}

bool IdleLocked() {
  if (!os::ThreadsAtRest()) return false;
  for (const PendingSend* send : Sys().awaitedSends) {
    if (send->done) return false;  // answered, its sender about to go on
  }
  for (auto& [handle, queue] : Sys().queues) {
    if (HasRunnableWork(*queue)) return false;
  }
  if (!Sys().inputs.empty() && !Sys().uiQueue()) return false;
  // A UI thread back in its message loop has yet to let the driver show the last changes.
  const MessageQueue* ui = Sys().uiQueue();
  if (Sys().unsettled && ui != nullptr && ui->state == QueueState::kWaitingForMessages)
    return false;
  return Sys().changes.empty() && Sys().driverCalls.empty();
}

}  // namespace

bool WaitUntilIdle(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Read before the look, so that any change after it ends the wait below at once.
    auto seen = os::ActivityStamp();
    {
      Lock lock(Sys().mutex);
      if (IdleLocked()) return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (!os::AwaitActivity(seen, deadline)) return false;
  }
}

}  // namespace pm
