#pragma once
// Helpers for tests with a second thread that runs a message queue of its own.

#include <chrono>
#include <functional>

#include "platform/os/dosproc.h"
#include "platform/pm/pmwin.h"

namespace testing_pm {

// A thread with a queue: setup() runs once it has its queue (to create its windows), then it
// dispatches until WM_QUIT.
class QueueThread {
 public:
  explicit QueueThread(std::function<void(HAB)> setup);
  // Posts WM_QUIT to the thread and waits for its end, serving sends meanwhile.
  void stop();
  HMQ queue() const { return hmq_; }

 private:
  static void Main(ULONG self);
  std::function<void(HAB)> setup_;
  TID tid_ = 0;
  HEV ready_ = 0;
  HMQ hmq_ = 0;
  bool stopped_ = false;
};

// Polls until condition() holds (at most 10 s); false when it never did.
bool WaitUntil(const std::function<bool()>& condition);
// Sends that other threads have queued for a queue and it has not yet run.
std::size_t PendingSends(HMQ hmq);
// Whether the queue's thread is blocked waiting for messages.
bool WaitingForMessages(HMQ hmq);

}  // namespace testing_pm
