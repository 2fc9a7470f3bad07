/*
 * Gives tests a second thread with a message queue, and ways to watch that queue from outside. The
 * constructor starts the thread and waits for its setup to finish; the thread then dispatches
 * until stop() posts WM_QUIT and waits for its end.
 */
#include "tests/pm/support/threads.h"

#include <thread>

#include "platform/pm/system/system.h"
#include "tests/pm/support/recorder.h"

namespace testing_pm {

namespace {
QueueThread* gStarting = nullptr;  // the thread parameter is too narrow for a pointer
}

QueueThread::QueueThread(std::function<void(HAB)> setup) : setup_(std::move(setup)) {
  DosCreateEventSem(nullptr, &ready_, 0, FALSE);
  // Must be set before the thread starts, since Main reads it first. There is one slot for all
  // threads, so QueueThreads are to be constructed one at a time.
  gStarting = this;
  DosCreateThread(&tid_, Main, 0, CREATE_READY, 65536);
  WinWaitEventSem(ready_, 10000);
  DosCloseEventSem(ready_);
}

void QueueThread::Main(ULONG) {
  QueueThread* self = gStarting;
  HAB hab = WinInitialize(0);
  self->hmq_ = WinCreateMsgQueue(hab, 0);
  if (self->setup_) self->setup_(hab);
  DosPostEventSem(self->ready_);
  RunLoop(hab);
  WinDestroyMsgQueue(self->hmq_);
  WinTerminate(hab);
}

void QueueThread::stop() {
  if (stopped_) return;
  stopped_ = true;
  pm::Lock lock(pm::Sys().mutex);
  auto it = pm::Sys().queues.find(hmq_);
  // If the queue is already gone there is nothing to post to, and only the wait for the thread
  // remains.
  if (it != pm::Sys().queues.end()) {
    QMSG quit{};
    quit.msg = WM_QUIT;
    pm::PostToQueue(lock, *it->second, quit);
  }
  // Released before the wait, so that other threads can use the queue table meanwhile.
  lock.unlock();
  DosWaitThread(&tid_, DCWW_WAIT);
}

bool WaitUntil(const std::function<bool()>& condition) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::size_t PendingSends(HMQ hmq) {
  pm::Lock lock(pm::Sys().mutex);
  auto it = pm::Sys().queues.find(hmq);
  return it == pm::Sys().queues.end() ? 0 : it->second->sends.size();
}

bool WaitingForMessages(HMQ hmq) {
  pm::Lock lock(pm::Sys().mutex);
  auto it = pm::Sys().queues.find(hmq);
  return it != pm::Sys().queues.end() && it->second->state == pm::QueueState::kWaitingForMessages;
}

}  // namespace testing_pm
