#pragma once
// The window system's process-wide state and the locked operations the Win* calls are built from.
// One lock guards all of it; window procedures, input actions and driver hooks always run with
// the lock released, so that any of them may call back into the window system.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/pm/message/dispatchgate.h"
#include "platform/pm/message/messagequeue.h"
#include "platform/pm/message/trace.h"
#include "platform/pm/window/window.h"

namespace pm {

class Driver;
using Lock = std::unique_lock<std::mutex>;

struct ThreadRecord {
  HAB hab = NULLHANDLE;
  int number = 0;  // for the trace
  std::shared_ptr<MessageQueue> queue;
};

struct PendingChange {
  HWND hwnd;
  unsigned changes;  // Change bits; kCreated and kDestroyed for the life-cycle hooks
};

class WindowSystem {
 public:
  static WindowSystem& instance();

  std::mutex mutex;

  // Threads and queues.
  std::unordered_map<std::thread::id, ThreadRecord> threads;
  std::map<HMQ, std::shared_ptr<MessageQueue>> queues;
  std::thread::id uiThread;
  bool uiThreadSet = false;
  int nextThreadNumber = 1;
  std::string lastInitError;
  bool classesRegistered = false;

  // Windows and classes.
  std::unordered_map<HWND, std::unique_ptr<Window>> windows;
  std::vector<HWND> desktopChildren;  // topmost first
  std::vector<HWND> objectChildren;
  std::map<std::string, std::shared_ptr<const WindowClass>> classes;
  ULONG nextSerial = 1;
  HWND focus = NULLHANDLE;
  HWND active = NULLHANDLE;

  // Input for the UI thread and changes for the driver.
  std::vector<std::function<void()>> inputs;
  std::vector<PendingChange> changes;
  std::vector<std::function<void(Driver&)>> driverCalls;  // hooks asked for on other threads
  bool unsettled = false;  // changes handed to the driver since its last Driver::settled()
  DispatchGate gate;
  std::vector<const PendingSend*> awaitedSends;  // sends whose senders wait for the answer

  // Senders without a queue.
  std::condition_variable queuelessCv;

  Window* find(HWND hwnd);
  ThreadRecord* currentThread();
  MessageQueue* currentQueue();
  MessageQueue* uiQueue();
  std::vector<HWND>* childList(HWND parent);
  bool isAncestorOrSelf(HWND ancestor, HWND hwnd);
  HWND frameOf(HWND hwnd);
  HWND topLevelOf(HWND hwnd);

  // Something changed that a waiting thread or the idle check may care about.
  void wakeQueue(MessageQueue& queue);
  void wakeAll();
  void bump();

  void notify(HWND hwnd, unsigned changes);
  // On the UI thread: hands the pending changes to the driver, with the lock released meanwhile.
  void flushChanges(Lock& lock);

 private:
  WindowSystem() = default;
};

inline WindowSystem& Sys() {
  return WindowSystem::instance();
}

// Life-cycle bits of PendingChange, beside the Change bits of driver.h.
constexpr unsigned kCreated = 1u << 30;
constexpr unsigned kDestroyed = 1u << 31;

// Calls the window's current procedure with the lock released. 0 for a window that is gone.
MRESULT CallProc(Lock& lock, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, TraceKind kind);
MRESULT SendLocked(Lock& lock, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
bool PostLocked(Lock& lock, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
bool PostToQueue(Lock& lock, MessageQueue& queue, const QMSG& qmsg);
// Runs the sends other threads have queued for the calling thread.
void ServeSends(Lock& lock, MessageQueue& queue);
void CompleteSend(PendingSend& send, MRESULT result);

// Takes the next message as WinGetMsg/WinPeekMsg do; nullopt when block is false and there is
// none, or, with returnAfterWork, as soon as a send or an input action has run (a modal loop
// then looks whether it is done).
std::optional<QMSG> Retrieve(Lock& lock, MessageQueue& queue, HWND filter, ULONG first, ULONG last,
                             bool remove, bool block, bool returnAfterWork = false);
void ReleaseGateHolds(Lock& lock, MessageQueue& queue, int fromDepth);
// Blocks until woken or the deadline passes; the UI thread lets the driver wait.
void WaitForWork(Lock& lock, MessageQueue& queue, QueueState state,
                 std::optional<std::chrono::steady_clock::time_point> deadline, bool pumpDriver);
// Waits a few microseconds with the lock released for the queue to be woken, before its thread
// would sleep on the queue's condition variable; true when it was.
bool SpinForWake(Lock& lock, MessageQueue& queue);
// Whether the queue's thread could take a posted message (or, on the UI thread, an input action)
// now, as far as the dispatch gate lets it.
bool MayTakePosted(const MessageQueue& queue);
bool PaintPending(MessageQueue& queue, HWND filter);
bool IsEffectivelyVisible(HWND hwnd);
void InvalidateLocked(HWND hwnd, bool includeChildren);
void ValidateLocked(HWND hwnd);

HWND CreateWindowLocked(Lock& lock, HWND parent, PCSZ className, PCSZ text, ULONG style, LONG x,
                        LONG y, LONG cx, LONG cy, HWND owner, HWND insertBehind, ULONG id,
                        PVOID ctlData, PVOID presParams, ULONG frameFlags);
// Destroys a window and its descendants: WM_DESTROY to each, parent first, then they are freed.
bool DestroyLocked(Lock& lock, HWND hwnd);
// Ends every window, send and message of a queue that is going away.
void RetireQueue(Lock& lock, MessageQueue& queue);

}  // namespace pm
