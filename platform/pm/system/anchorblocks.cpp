/*
 * Enters threads into the window system and takes them out again, and routes driver calls to the
 * UI thread. The first successful WinInitialize connects the driver and makes its thread the UI
 * thread. WinCreateMsgQueue can then give a thread its queue, which is retired on its own or
 * together with the anchor block. The Sys() lock guards this state but is released while the
 * driver connects or disconnects.
 */
#include "platform/pm/system/anchorblocks.h"

#include <algorithm>

#include "platform/pm/system/handles.h"
#include "platform/pm/system/initerror.h"
#include "platform/pm/window/classes.h"

namespace pm {

namespace {
// Held through the whole of WinInitialize. The Sys() lock is released during the connect, so
// without this mutex two threads could both find no UI thread and connect twice.
std::mutex gInitMutex;
}

std::string LastInitError() {
  Lock lock(Sys().mutex);
  return Sys().lastInitError;
}

void ReleaseThread(Lock& lock) {
  ThreadRecord* record = Sys().currentThread();
  if (!record) return;
  if (record->queue) {
    RetireQueue(lock, *record->queue);
    record = Sys().currentThread();
  }
  bool wasUi = Sys().uiThreadSet && Sys().uiThread == std::this_thread::get_id();
  Sys().threads.erase(std::this_thread::get_id());
  if (wasUi) {
    // With the flag cleared, a later WinInitialize connects again and makes its own thread the UI
    // thread.
    Sys().uiThreadSet = false;
    Sys().inputs.clear();
    Sys().changes.clear();
    // The driver is called unlocked because it may call back into the window system; the caller
    // gets the lock back held.
    lock.unlock();
    CurrentDriver().disconnect();
    lock.lock();
  }
  Sys().wakeAll();
}

HWND MainFrame() {
  HWND best = NULLHANDLE;
  ULONG bestSerial = 0;
  bool bestHasTaskList = false;
  for (HWND hwnd : Sys().desktopChildren) {
    Window* w = Sys().find(hwnd);
    if (!w || !w->isFrame() || w->destroying) continue;
    bool taskList = (w->frameFlags & FCF_TASKLIST) != 0;
    // A frame with a task list entry beats one without, and among equals the lower serial wins.
    // With serials 5 (no entry), 9 and 7 (both with one), the choice moves from 5 to 9 to 7,
    // whatever the stacking order.
    bool better = !best || (taskList && !bestHasTaskList) ||
                  (taskList == bestHasTaskList && w->serial < bestSerial);
    if (better) {
      best = hwnd;
      bestSerial = w->serial;
      bestHasTaskList = taskList;
    }
  }
  return best;
}

void CallDriverLater(std::function<void(Driver&)> call) {
  Lock lock(Sys().mutex);
  // Before there is a UI thread no loop could run the call, so it runs at once on the calling
  // thread.
  if (!Sys().uiThreadSet || Sys().uiThread == std::this_thread::get_id()) {
    lock.unlock();
    call(CurrentDriver());
    return;
  }
  Sys().driverCalls.push_back(std::move(call));
  if (MessageQueue* ui = Sys().uiQueue()) Sys().wakeQueue(*ui);
}

void QueueDriverCall(std::function<void(Driver&)> call) {
  Lock lock(Sys().mutex);
  Sys().driverCalls.push_back(std::move(call));
  if (MessageQueue* ui = Sys().uiQueue()) Sys().wakeQueue(*ui);
}

}  // namespace pm

using pm::Lock;
using pm::Sys;

HAB WinInitialize(ULONG options) {
  (void)options;
  std::lock_guard init(pm::gInitMutex);
  Lock lock(Sys().mutex);
  // A repeated call on the same thread returns the anchor block it already has.
  if (pm::ThreadRecord* record = Sys().currentThread()) return record->hab;
  bool first = !Sys().uiThreadSet;
  if (first) {
    pm::InstallCoreHooks();
    lock.unlock();
    std::string error;
    bool connected = pm::CurrentDriver().connect(error);
    lock.lock();
    if (!connected) {
      Sys().lastInitError = error.empty() ? "cannot connect to the display" : error;
      // uiThreadSet is still false here, so a later call tries to connect again.
      return NULLHANDLE;
    }
    Sys().uiThreadSet = true;
    Sys().uiThread = std::this_thread::get_id();
    Sys().lastInitError.clear();
  }
  pm::ThreadRecord& record = Sys().threads[std::this_thread::get_id()];
  record.hab = pm::NewHandle(pm::HandleKind::kAnchor);
  // The UI thread is number 1. The counter starts at 1 and is raised before use, so the next
  // thread gets 2.
  record.number = first ? 1 : ++Sys().nextThreadNumber;
  HAB hab = record.hab;
  if (first && !Sys().classesRegistered) {
    Sys().classesRegistered = true;
    // Registration runs without the Sys() lock; gInitMutex is still held, so WinInitialize on
    // other threads waits until the classes exist.
    lock.unlock();
    pm::RegisterStandardClasses();
    pm::RegisterNotebookClass();
    pm::RegisterMleClass();
    pm::RegisterCoreClasses();  // last: the frame, title bar and menu are the core's own
  }
  return hab;
}

BOOL WinTerminate(HAB hab) {
  Lock lock(Sys().mutex);
  pm::ThreadRecord* record = Sys().currentThread();
  if (!record || record->hab != hab) return FALSE;
  pm::ReleaseThread(lock);
  return TRUE;
}

HMQ WinCreateMsgQueue(HAB hab, LONG cmsg) {
  (void)cmsg;  // queues grow as needed
  Lock lock(Sys().mutex);
  pm::ThreadRecord* record = Sys().currentThread();
  // A thread has at most one queue at a time; asking for a second one fails.
  if (!record || record->hab != hab || record->queue) return NULLHANDLE;
  auto queue = std::make_shared<pm::MessageQueue>();
  queue->handle = pm::NewHandle(pm::HandleKind::kQueue);
  queue->hab = hab;
  queue->thread = std::this_thread::get_id();
  // wakeQueue reads this flag to decide whether the driver must be woken as well.
  queue->isUi = Sys().uiThreadSet && Sys().uiThread == queue->thread;
  record->queue = queue;
  Sys().queues[queue->handle] = queue;
  Sys().bump();
  return queue->handle;
}

BOOL WinDestroyMsgQueue(HMQ hmq) {
  Lock lock(Sys().mutex);
  pm::ThreadRecord* record = Sys().currentThread();
  if (!record || !record->queue || record->queue->handle != hmq) return FALSE;
  pm::RetireQueue(lock, *record->queue);
  return TRUE;
}

HAB WinQueryAnchorBlock(HWND hwnd) {
  Lock lock(Sys().mutex);
  pm::Window* w = Sys().find(hwnd);
  if (!w) {
    // These two have no Window entry that could name a queue, so the calling thread's own anchor
    // block is the answer.
    if (hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) {
      pm::ThreadRecord* record = Sys().currentThread();
      return record ? record->hab : NULLHANDLE;
    }
    return NULLHANDLE;
  }
  return w->queue ? w->queue->hab : NULLHANDLE;
}
