#pragma once
// One thread's message queue: its posted messages, the sends other threads have queued for it,
// the windows waiting to be painted, and what the thread is doing, for the dispatch gate and for
// the test automation's idle check. Guarded by the window system's lock.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "platform/pm/pmwin.h"

namespace pm {

class MessageQueue;

// A send from one thread to a window of another, waiting for its answer.
struct PendingSend {
  HWND hwnd = NULLHANDLE;
  ULONG msg = 0;
  MPARAM mp1 = nullptr;
  MPARAM mp2 = nullptr;
  MRESULT result = nullptr;
  bool done = false;
  std::shared_ptr<MessageQueue> senderQueue;  // null for a sender without a queue
  std::vector<std::thread::id> onBehalfOf;    // the sender and those it serves
};

enum class QueueState { kRunning, kWaitingForMessages, kWaitingOther };

class MessageQueue {
 public:
  HMQ handle = NULLHANDLE;
  HAB hab = NULLHANDLE;
  std::thread::id thread;
  bool isUi = false;
  bool alive = true;

  std::deque<QMSG> posted;
  std::deque<std::shared_ptr<PendingSend>> sends;
  std::set<std::pair<ULONG, HWND>> invalid;  // windows to paint, in creation order
  std::condition_variable cv;
  // Moves on with every notify of cv, so that a thread can wait for a wake-up without the lock.
  std::atomic<unsigned> wakeups{0};
  QueueState state = QueueState::kRunning;

  int dispatchDepth = 0;
  std::vector<int> gateHolds;                          // by dispatch depth
  std::vector<std::thread::id> servingFor;             // senders whose sends this thread is running
  std::chrono::steady_clock::time_point driverPumped;  // the UI thread's last pass of the driver
};

}  // namespace pm
