/*
 * Looks up windows, threads and queues in the shared tables, wakes waiting threads, and collects
 * window changes until the UI thread hands them to the driver. Nothing here takes the mutex:
 * callers already hold it, and since it is not recursive, locking again would deadlock. Changes go
 * in through notify and come out in flushChanges, which alone releases the lock for a while.
 */
#include "platform/pm/system/system.h"

#include <algorithm>

#include "platform/driver/driver.h"
#include "platform/os/activity.h"

namespace pm {

WindowSystem& WindowSystem::instance() {
  static WindowSystem* system = new WindowSystem;  // never destroyed: exit routines use it
  return *system;
}

// The pointer is good only while the entry stays in the table, so look the handle up again after
// the lock has been released.
Window* WindowSystem::find(HWND hwnd) {
  auto it = windows.find(hwnd);
  return it == windows.end() ? nullptr : it->second.get();
}

ThreadRecord* WindowSystem::currentThread() {
  auto it = threads.find(std::this_thread::get_id());
  return it == threads.end() ? nullptr : &it->second;
}

MessageQueue* WindowSystem::currentQueue() {
  ThreadRecord* record = currentThread();
  return record && record->queue ? record->queue.get() : nullptr;
}

MessageQueue* WindowSystem::uiQueue() {
  if (!uiThreadSet) return nullptr;
  auto it = threads.find(uiThread);
  return it == threads.end() ? nullptr : it->second.queue.get();
}

std::vector<HWND>* WindowSystem::childList(HWND parent) {
  if (parent == HWND_DESKTOP) return &desktopChildren;
  if (parent == HWND_OBJECT) return &objectChildren;
  Window* w = find(parent);
  return w ? &w->children : nullptr;
}

bool WindowSystem::isAncestorOrSelf(HWND ancestor, HWND hwnd) {
  for (Window* w = find(hwnd); w; w = find(w->parent)) {
    if (w->handle == ancestor) return true;
  }
  return false;
}

HWND WindowSystem::frameOf(HWND hwnd) {
  for (Window* w = find(hwnd); w; w = find(w->parent)) {
    if (w->isFrame()) return w->handle;
  }
  return NULLHANDLE;
}

// Climbs until a parent has no record of its own: for a button in a client in a frame on the
// desktop, the answer is the frame.
HWND WindowSystem::topLevelOf(HWND hwnd) {
  Window* w = find(hwnd);
  while (w) {
    Window* parent = find(w->parent);
    if (!parent) return w->handle;
    w = parent;
  }
  return NULLHANDLE;
}

void WindowSystem::bump() {
  os::NoteActivity();
}

void WindowSystem::wakeQueue(MessageQueue& queue) {
  // A notification leaves no trace when nobody is waiting yet; the raised count does.
  queue.wakeups.fetch_add(1, std::memory_order_release);
  queue.cv.notify_all();
  // The UI thread may be sleeping in the driver's pump, where the condition variable does not
  // reach it.
  if (queue.isUi) CurrentDriver().wake();
  bump();
}

void WindowSystem::wakeAll() {
  for (auto& [handle, queue] : queues) {
    queue->wakeups.fetch_add(1, std::memory_order_release);
    queue->cv.notify_all();
  }
  queuelessCv.notify_all();
  if (uiThreadSet) CurrentDriver().wake();
  bump();
}

void WindowSystem::notify(HWND hwnd, unsigned bits) {
  // Merges only with the newest entry, so the order between windows is kept: changes to A, A, B, A
  // leave three entries. Creation and destruction always stand alone.
  if (!changes.empty() && changes.back().hwnd == hwnd &&
      !(changes.back().changes & (kCreated | kDestroyed)) && !(bits & (kCreated | kDestroyed))) {
    changes.back().changes |= bits;
    return;
  }
  if (bits & kDestroyed) {
    // A window that the driver never saw created needs no word of its end.
    auto created = std::find_if(changes.begin(), changes.end(), [&](const PendingChange& c) {
      return c.hwnd == hwnd && (c.changes & kCreated);
    });
    if (created != changes.end()) {
      changes.erase(std::remove_if(changes.begin(), changes.end(),
                                   [&](const PendingChange& c) { return c.hwnd == hwnd; }),
                    changes.end());
      return;
    }
    // The driver knows this window, so its end is reported, but earlier changes still pending for
    // it are dropped.
    changes.erase(std::remove_if(changes.begin(), changes.end(),
                                 [&](const PendingChange& c) { return c.hwnd == hwnd; }),
                  changes.end());
  }
  changes.push_back(PendingChange{hwnd, bits});
  if (MessageQueue* ui = uiQueue()) {
    if (std::this_thread::get_id() != uiThread) wakeQueue(*ui);
  }
}

void WindowSystem::flushChanges(Lock& lock) {
  // Hooks and other threads may add work while the lock is released, so this repeats until both
  // lists are empty.
  while (!changes.empty() || !driverCalls.empty()) {
    unsettled = true;
    std::vector<PendingChange> batch;
    batch.swap(changes);
    std::vector<std::function<void(Driver&)>> calls;
    calls.swap(driverCalls);
    lock.unlock();
    Driver& driver = CurrentDriver();
    // Queued calls run before the batch's changes, whichever were added first.
    for (auto& call : calls)
      call(driver);
    for (const PendingChange& c : batch) {
      if (c.changes & kCreated) {
        driver.created(c.hwnd);
      } else if (c.changes & kDestroyed) {
        driver.destroyed(c.hwnd);
      } else {
        driver.changed(c.hwnd, c.changes);
      }
    }
    lock.lock();
  }
}

}  // namespace pm
