#include <algorithm>

#include "platform/driver/driver.h"
#include "platform/os/activity.h"
#include "platform/pm/system/system.h"

namespace pm {

namespace {

// The driver takes a wait this long as one without a deadline: the UI thread sleeps until it is
// woken, rather than looking for work at intervals.
constexpr auto kNoDeadline = std::chrono::milliseconds(std::chrono::hours(25));

bool Matches(HWND hwnd, ULONG msg, HWND filter, ULONG first, ULONG last) {
  if (filter != NULLHANDLE && !Sys().isAncestorOrSelf(filter, hwnd)) return false;
  if (first == 0 && last == 0) return true;
  if (first <= last) return msg >= first && msg <= last;
  return msg >= first || msg <= last;  // a reversed range names what lies outside it
}

// The first posted message that passes the filter; messages for windows that are gone are
// dropped on the way, as nothing could dispatch them.
std::deque<QMSG>::iterator FindPosted(MessageQueue& queue, HWND filter, ULONG first, ULONG last) {
  for (auto it = queue.posted.begin(); it != queue.posted.end();) {
    if (it->hwnd != NULLHANDLE && !Sys().find(it->hwnd)) {
      it = queue.posted.erase(it);
      continue;
    }
    if (filter == NULLHANDLE || it->hwnd != NULLHANDLE) {
      if (Matches(it->hwnd, it->msg, filter, first, last)) return it;
    }
    ++it;
  }
  return queue.posted.end();
}

HWND FindPaint(MessageQueue& queue, HWND filter, ULONG first, ULONG last) {
  if (!Matches(NULLHANDLE, WM_PAINT, NULLHANDLE, first, last)) return NULLHANDLE;
  for (auto it = queue.invalid.begin(); it != queue.invalid.end();) {
    Window* w = Sys().find(it->second);
    if (!w) {
      it = queue.invalid.erase(it);
      continue;
    }
    if (IsEffectivelyVisible(w->handle) &&
        (filter == NULLHANDLE || Sys().isAncestorOrSelf(filter, w->handle))) {
      return w->handle;
    }
    ++it;
  }
  return NULLHANDLE;
}

// Nothing is left of what the user did last once no other thread runs a request (holds the gate)
// or has a send or a posted message it could take: a worker's part of an action counts as the
// action's.
bool OthersAtWork(const MessageQueue& ui) {
  if (!Sys().gate.permits(ui)) return true;
  for (const auto& [handle, queue] : Sys().queues) {
    if (queue.get() == &ui) continue;
    if (!queue->sends.empty() || MayTakePosted(*queue)) return true;
  }
  return false;
}

void PumpDriver(Lock& lock, MessageQueue& queue, std::chrono::milliseconds wait, bool settled) {
  queue.driverPumped = std::chrono::steady_clock::now();
  Sys().flushChanges(lock);
  if (settled && Sys().unsettled) {
    // What a mirror reads may change the state again; a few rounds show where it ends.
    for (int round = 0; round < 4 && Sys().unsettled; ++round) {
      Sys().unsettled = false;
      lock.unlock();
      CurrentDriver().settled();
      lock.lock();
      Sys().flushChanges(lock);
    }
    Sys().bump();
  }
  lock.unlock();
  CurrentDriver().pump(wait);
  lock.lock();
  Sys().flushChanges(lock);
}

// While another thread is in the middle of an action its sends to the UI thread come one after
// another, and a pass through the driver's event loop for each costs more than the send itself:
// the UI thread waits a moment for the next one instead, and still lets the driver run this often.
constexpr auto kNextSendWait = std::chrono::milliseconds(2);
constexpr auto kLongestWithoutDriver = std::chrono::milliseconds(8);

// True when a send or a message came for the UI thread while it waited without the driver.
bool AwaitWorkDuringOthersAction(Lock& lock, MessageQueue& queue,
                                 std::optional<std::chrono::steady_clock::time_point> deadline) {
  const auto now = std::chrono::steady_clock::now();
  if (now - queue.driverPumped >= kLongestWithoutDriver || !OthersAtWork(queue)) return false;
  auto until = std::min(now + kNextSendWait, queue.driverPumped + kLongestWithoutDriver);
  if (deadline) until = std::min(until, *deadline);
  const auto workCame = [&] { return !queue.sends.empty() || MayTakePosted(queue); };
  os::BlockedScope blocked;
  SpinForWake(lock, queue);
  queue.cv.wait_until(lock, until, [&] { return workCame() || !OthersAtWork(queue); });
  return workCame();
}

}  // namespace

bool IsEffectivelyVisible(HWND hwnd) {
  for (Window* w = Sys().find(hwnd); w;) {
    if (!(w->style & WS_VISIBLE) || !w->updateEnabled) return false;
    if (w->parent == HWND_DESKTOP) return true;
    w = Sys().find(w->parent);
  }
  return false;  // object windows and windows whose parent went away are never shown
}

bool MayTakePosted(const MessageQueue& queue) {
  if (!Sys().gate.permits(queue)) return false;
  for (const QMSG& qmsg : queue.posted) {
    if (qmsg.hwnd == NULLHANDLE || Sys().find(qmsg.hwnd)) return true;
  }
  return queue.isUi && !Sys().inputs.empty();
}

bool PaintPending(MessageQueue& queue, HWND filter) {
  return FindPaint(queue, filter, 0, 0) != NULLHANDLE;
}

void InvalidateLocked(HWND hwnd, bool includeChildren) {
  Window* w = Sys().find(hwnd);
  if (!w || !w->queue) return;
  w->queue->invalid.insert({w->serial, hwnd});
  Sys().notify(hwnd, kChangePaint);
  Sys().wakeQueue(*w->queue);
  if (includeChildren) {
    std::vector<HWND> children = w->children;
    for (HWND child : children)
      InvalidateLocked(child, true);
  }
}

void ValidateLocked(HWND hwnd) {
  Window* w = Sys().find(hwnd);
  if (!w || !w->queue) return;
  w->queue->invalid.erase({w->serial, hwnd});
  Sys().bump();
}

void ReleaseGateHolds(Lock& lock, MessageQueue& queue, int fromDepth) {
  (void)lock;
  bool freed = false;
  for (std::size_t d = static_cast<std::size_t>(std::max(fromDepth, 0)); d < queue.gateHolds.size();
       ++d) {
    while (queue.gateHolds[d] > 0) {
      --queue.gateHolds[d];
      freed = Sys().gate.release() || freed;
    }
  }
  if (freed) Sys().wakeAll();
}

void WaitForWork(Lock& lock, MessageQueue& queue, QueueState state,
                 std::optional<std::chrono::steady_clock::time_point> deadline, bool pumpDriver) {
  queue.state = state;
  Sys().bump();
  if (pumpDriver && AwaitWorkDuringOthersAction(lock, queue, deadline)) {
    queue.state = QueueState::kRunning;
    Sys().bump();
    return;
  }
  if (pumpDriver) {
    auto wait = kNoDeadline;
    if (deadline) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          *deadline - std::chrono::steady_clock::now());
      wait = std::clamp(left, std::chrono::milliseconds(0), kNoDeadline);
    }
    PumpDriver(lock, queue, wait, !OthersAtWork(queue));
  } else {
    // This thread's part of an action may have been what kept the UI thread from settling.
    MessageQueue* ui = Sys().uiQueue();
    if (Sys().unsettled && ui != nullptr && ui != &queue) Sys().wakeQueue(*ui);
    os::BlockedScope blocked;
    if (deadline) {
      queue.cv.wait_until(lock, *deadline);
    } else {
      queue.cv.wait(lock);
    }
  }
  queue.state = QueueState::kRunning;
  Sys().bump();
}

std::optional<QMSG> Retrieve(Lock& lock, MessageQueue& queue, HWND filter, ULONG first, ULONG last,
                             bool remove, bool block, bool returnAfterWork) {
  ReleaseGateHolds(lock, queue, queue.dispatchDepth);
  if (queue.isUi) PumpDriver(lock, queue, std::chrono::milliseconds(0), false);
  for (;;) {
    bool served = !queue.sends.empty();
    ServeSends(lock, queue);
    if (!queue.alive) {
      // A handler ended this thread's queue: the loop has nothing more to wait for.
      QMSG quit{};
      quit.msg = WM_QUIT;
      return quit;
    }
    if (served && returnAfterWork) return std::nullopt;
    if (Sys().gate.permits(queue)) {
      auto it = FindPosted(queue, filter, first, last);
      if (it != queue.posted.end()) {
        QMSG qmsg = *it;
        if (remove) {
          queue.posted.erase(it);
          if (qmsg.msg != WM_QUIT) {
            Sys().gate.acquire(queue);
            auto depth = static_cast<std::size_t>(queue.dispatchDepth);
            if (queue.gateHolds.size() <= depth) queue.gateHolds.resize(depth + 1, 0);
            ++queue.gateHolds[depth];
          }
          Sys().bump();
        }
        return qmsg;
      }
      if (queue.isUi && !Sys().inputs.empty()) {
        std::function<void()> action = std::move(Sys().inputs.front());
        Sys().inputs.erase(Sys().inputs.begin());
        Sys().gate.acquire(queue);
        lock.unlock();
        action();
        lock.lock();
        if (Sys().gate.release()) Sys().wakeAll();
        Sys().bump();
        if (returnAfterWork) return std::nullopt;
        continue;
      }
    }
    if (HWND hwnd = FindPaint(queue, filter, first, last)) {
      QMSG qmsg{};
      qmsg.hwnd = hwnd;
      qmsg.msg = WM_PAINT;
      return qmsg;
    }
    if (!block) return std::nullopt;
    WaitForWork(lock, queue, QueueState::kWaitingForMessages, std::nullopt, queue.isUi);
  }
}

}  // namespace pm
