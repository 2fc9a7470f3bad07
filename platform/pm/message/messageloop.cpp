#include <algorithm>

#include "platform/os/eventsemtable.h"
#include "platform/pm/message/modalloop.h"
#include "platform/pm/system/system.h"

namespace pm {

namespace {

// Held for the length of a call: a handler may destroy its own thread's queue.
std::shared_ptr<MessageQueue> QueueFor(HAB hab) {
  ThreadRecord* record = Sys().currentThread();
  if (!record || !record->queue) return nullptr;
  if (hab != NULLHANDLE && hab != record->hab) return nullptr;
  return record->queue;
}

// Before the UI thread's outermost loop ends, every frame listed in the task list is asked to
// save its state while it still exists.
void SaveApplications(Lock& lock) {
  std::vector<std::pair<ULONG, HWND>> frames;
  for (auto& [hwnd, w] : Sys().windows) {
    if (w->isFrame() && (w->frameFlags & FCF_TASKLIST) && !w->destroying) {
      frames.push_back({w->serial, hwnd});
    }
  }
  std::sort(frames.begin(), frames.end());
  for (auto [serial, frame] : frames) {
    HWND target = frame;
    if (Window* f = Sys().find(frame)) {
      for (HWND child : f->children) {
        Window* c = Sys().find(child);
        if (c && c->id == FID_CLIENT) target = child;
      }
    }
    SendLocked(lock, target, WM_SAVEAPPLICATION, nullptr, nullptr);
  }
}

}  // namespace

MRESULT DispatchLocked(Lock& lock, MessageQueue& queue, const QMSG& qmsg) {
  Window* w = Sys().find(qmsg.hwnd);
  if (!w || w->queue.get() != &queue) return nullptr;
  int depth = queue.dispatchDepth++;
  MRESULT result = CallProc(lock, qmsg.hwnd, qmsg.msg, qmsg.mp1, qmsg.mp2, TraceKind::kDispatched);
  // A procedure that leaves its window invalid would be asked to paint for ever.
  if (qmsg.msg == WM_PAINT) ValidateLocked(qmsg.hwnd);
  queue.dispatchDepth = depth;
  ReleaseGateHolds(lock, queue, depth);
  return result;
}

bool RunModalLoop(HAB hab, const std::function<bool()>& done) {
  Lock lock(Sys().mutex);
  std::shared_ptr<MessageQueue> queue = QueueFor(hab);
  if (!queue) return false;
  auto finished = [&] {
    lock.unlock();
    bool result = done();
    lock.lock();
    return result;
  };
  while (!finished()) {
    std::optional<QMSG> qmsg = Retrieve(lock, *queue, NULLHANDLE, 0, 0, true, true, true);
    if (!qmsg) continue;
    if (qmsg->msg == WM_QUIT) {
      // Reposted to the queue itself: the window it named may be gone by the time the outer
      // loop looks, and a quit must never be dropped.
      qmsg->hwnd = NULLHANDLE;
      PostToQueue(lock, *queue, *qmsg);
      return false;
    }
    DispatchLocked(lock, *queue, *qmsg);
  }
  return true;
}

}  // namespace pm

using pm::Lock;
using pm::Sys;

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Lock lock(Sys().mutex);
  return pm::SendLocked(lock, hwnd, msg, mp1, mp2);
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Lock lock(Sys().mutex);
  return pm::PostLocked(lock, hwnd, msg, mp1, mp2) ? TRUE : FALSE;
}

BOOL WinGetMsg(HAB hab, PQMSG qmsg, HWND filter, ULONG first, ULONG last) {
  if (!qmsg) return FALSE;
  Lock lock(Sys().mutex);
  std::shared_ptr<pm::MessageQueue> queue = pm::QueueFor(hab);
  if (!queue) return FALSE;
  *qmsg = *pm::Retrieve(lock, *queue, filter, first, last, true, true);
  if (qmsg->msg != WM_QUIT) return TRUE;
  if (queue->isUi && queue->dispatchDepth == 0) pm::SaveApplications(lock);
  return FALSE;
}

BOOL WinPeekMsg(HAB hab, PQMSG qmsg, HWND filter, ULONG first, ULONG last, ULONG options) {
  if (!qmsg) return FALSE;
  Lock lock(Sys().mutex);
  std::shared_ptr<pm::MessageQueue> queue = pm::QueueFor(hab);
  if (!queue) return FALSE;
  auto found = pm::Retrieve(lock, *queue, filter, first, last, (options & PM_REMOVE) != 0, false);
  if (!found) return FALSE;
  *qmsg = *found;
  return TRUE;
}

MRESULT WinDispatchMsg(HAB hab, PQMSG qmsg) {
  if (!qmsg || qmsg->hwnd == NULLHANDLE) return nullptr;
  Lock lock(Sys().mutex);
  std::shared_ptr<pm::MessageQueue> queue = pm::QueueFor(hab);
  if (!queue) return nullptr;
  return pm::DispatchLocked(lock, *queue, *qmsg);
}

APIRET WinWaitEventSem(HEV hev, ULONG timeoutMs) {
  return os::EventSemTable::instance().wait(hev, timeoutMs, true);
}
