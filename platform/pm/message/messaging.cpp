/*
 * Brings messages to window procedures: by a direct call when the window belongs to the calling
 * thread, otherwise through the queue of the thread that owns it. A send across threads is a
 * record both sides share: the sender queues it and waits, the target runs it in ServeSends, and
 * CompleteSend stores the answer and wakes the sender. A post just joins the queue and returns.
 * Callers hold the window system's lock, but it is dropped while a procedure runs, so a Window
 * pointer found before a call must be looked up again after it.
 */
#include <algorithm>
#include <vector>

#include "platform/os/activity.h"
#include "platform/pm/system/system.h"

namespace pm {

namespace {

int ThreadNumber() {
  ThreadRecord* record = Sys().currentThread();
  return record ? record->number : 0;
}

void Trace(TraceKind kind, const Window& w, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (!TraceEnabled()) return;
  TraceMessage(kind, ThreadNumber(), w.handle, w.windowClass ? w.windowClass->name : "", w.id, msg,
               mp1, mp2);
}

// A stack, because a procedure can send again before it returns; the last entry belongs to the
// innermost call.
thread_local std::vector<TraceKind> tDeliveries;

}  // namespace

TraceKind CurrentDelivery() {
  return tDeliveries.empty() ? TraceKind::kSent : tDeliveries.back();
}

MRESULT CallProc(Lock& lock, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, TraceKind kind) {
  Window* w = Sys().find(hwnd);
  if (!w || !w->proc) return nullptr;
  // Copied while the lock is held: once it is dropped, the window may be destroyed, so w is not
  // touched again.
  PFNWP proc = w->proc;
  Trace(kind, *w, msg, mp1, mp2);
  tDeliveries.push_back(kind);
  lock.unlock();
  MRESULT result = proc(hwnd, msg, mp1, mp2);
  lock.lock();
  tDeliveries.pop_back();
  return result;
}

void CompleteSend(PendingSend& send, MRESULT result) {
  send.result = result;
  send.done = true;
  if (send.senderQueue) {
    Sys().wakeQueue(*send.senderQueue);
  } else {
    // Senders without a queue share this condition variable, so all are woken and each checks its
    // own done flag.
    Sys().queuelessCv.notify_all();
    Sys().bump();
  }
}

void ServeSends(Lock& lock, MessageQueue& queue) {
  while (!queue.sends.empty()) {
    std::shared_ptr<PendingSend> send = queue.sends.front();
    queue.sends.pop_front();
    Window* w = Sys().find(send->hwnd);
    // The window may have gone since the send was queued; a null answer keeps its sender from
    // waiting for ever.
    if (!w || w->queue.get() != &queue) {
      CompleteSend(*send, nullptr);
      continue;
    }
    // With servingFor at [A] and a send on behalf of [B, C], the handler runs under [A, B, C];
    // cutting back to mark 1 leaves [A].
    std::size_t mark = queue.servingFor.size();
    queue.servingFor.insert(queue.servingFor.end(), send->onBehalfOf.begin(),
                            send->onBehalfOf.end());
    MRESULT result = nullptr;
    try {
      result = CallProc(lock, send->hwnd, send->msg, send->mp1, send->mp2, TraceKind::kReceived);
    } catch (...) {
      // The thread is ending inside the handler (DosExit): its sender gets its answer all the same.
      if (!lock.owns_lock()) lock.lock();
      queue.servingFor.resize(mark);
      CompleteSend(*send, nullptr);
      lock.unlock();
      throw;
    }
    queue.servingFor.resize(mark);
    CompleteSend(*send, result);
  }
}

MRESULT SendLocked(Lock& lock, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Window* w = Sys().find(hwnd);
  if (!w) return nullptr;
  std::shared_ptr<MessageQueue> target = w->queue;
  if (!target || !target->alive) return nullptr;
  if (target->thread == std::this_thread::get_id()) {
    return CallProc(lock, hwnd, msg, mp1, mp2, TraceKind::kSent);
  }
  Trace(TraceKind::kSentAcross, *w, msg, mp1, mp2);
  auto send = std::make_shared<PendingSend>();
  MessageQueue* me = Sys().currentQueue();
  send->hwnd = hwnd;
  send->msg = msg;
  send->mp1 = mp1;
  send->mp2 = mp2;
  if (me) {
    send->senderQueue = Sys().currentThread()->queue;  // keeps it while this waits
    send->onBehalfOf = me->servingFor;
  }
  send->onBehalfOf.push_back(std::this_thread::get_id());
  target->sends.push_back(send);
  Sys().wakeQueue(*target);
  os::BlockedScope blocked;
  Sys().awaitedSends.push_back(send.get());
  while (!send->done) {
    if (me) {
      // Two threads sending to each other would both wait for ever if a waiting sender did not
      // serve its own queue.
      ServeSends(lock, *me);
      // Serving drops the lock, so the answer and its wake-up may already have come; waiting now
      // could miss them.
      if (send->done) break;
      me->state = QueueState::kWaitingOther;
      Sys().bump();
      if (!SpinForWake(lock, *me)) me->cv.wait(lock);
      me->state = QueueState::kRunning;
      Sys().bump();
    } else {
      Sys().queuelessCv.wait(lock);
    }
  }
  auto& awaited = Sys().awaitedSends;
  // The list holds a bare pointer, which must go before this function lets go of the record.
  awaited.erase(std::remove(awaited.begin(), awaited.end(), send.get()), awaited.end());
  return send->result;
}

bool PostToQueue(Lock& lock, MessageQueue& queue, const QMSG& qmsg) {
  (void)lock;
  if (!queue.alive) return false;
  queue.posted.push_back(qmsg);
  Sys().wakeQueue(queue);
  return true;
}

bool PostLocked(Lock& lock, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  QMSG qmsg{};
  qmsg.hwnd = hwnd;
  qmsg.msg = msg;
  qmsg.mp1 = mp1;
  qmsg.mp2 = mp2;
  qmsg.time = static_cast<ULONG>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
  // Without a window the message goes to the caller's own queue, and fails if it has none.
  if (hwnd == NULLHANDLE) {
    MessageQueue* me = Sys().currentQueue();
    if (!me) return false;
    if (TraceEnabled()) TraceMessage(TraceKind::kPosted, ThreadNumber(), 0, "", 0, msg, mp1, mp2);
    return PostToQueue(lock, *me, qmsg);
  }
  Window* w = Sys().find(hwnd);
  if (!w || !w->queue) return false;
  Trace(TraceKind::kPosted, *w, msg, mp1, mp2);
  return PostToQueue(lock, *w->queue, qmsg);
}

}  // namespace pm
