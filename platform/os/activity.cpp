#include "platform/os/activity.h"

#include <condition_variable>
#include <mutex>

#include "platform/os/oshooks.h"

namespace os {

namespace {

// One lock for both counts, so that a thread that wakes a waiter and then blocks (or wakes and
// then takes up its wake-up) is never seen with both at zero in between. Callers may hold the
// window system's lock; nothing here calls out while holding this one.
struct Activity {
  std::mutex mutex;
  std::condition_variable moved;
  int running = 0;
  int pendingWakeups = 0;
  unsigned long long stamp = 0;
};

Activity& State() {
  static Activity* activity = new Activity;  // never destroyed: threads may end after main()
  return *activity;
}

void Change(int running, int pendingWakeups) {
  Activity& a = State();
  {
    std::lock_guard lock(a.mutex);
    a.running += running;
    a.pendingWakeups += pendingWakeups;
    ++a.stamp;
  }
  a.moved.notify_all();
}

thread_local bool tOurs = false;
thread_local int tBlockedDepth = 0;

}  // namespace

bool ThreadsAtRest() {
  Activity& a = State();
  std::lock_guard lock(a.mutex);
  return a.running == 0 && a.pendingWakeups == 0;
}

unsigned long long ActivityStamp() {
  Activity& a = State();
  std::lock_guard lock(a.mutex);
  return a.stamp;
}

void NoteActivity() {
  Change(0, 0);
}

bool AwaitActivity(unsigned long long seen, std::chrono::steady_clock::time_point deadline) {
  Activity& a = State();
  std::unique_lock lock(a.mutex);
  return a.moved.wait_until(lock, deadline, [&] { return a.stamp != seen; });
}

void WaitToken::wake() {
  if (woken_) return;
  woken_ = true;
  Change(0, 1);
}

WaitToken::~WaitToken() {
  if (woken_) Change(0, -1);
}

void ThreadCreated() {
  Change(1, 0);
}

void ThreadNeverStarted() {
  Change(-1, 0);
}

void ThreadStartsRunning() {
  tOurs = true;
}

void ThreadStopsRunning() {
  if (tOurs && tBlockedDepth == 0) Change(-1, 0);
  tOurs = false;
  if (Hooks* hooks = CurrentHooks()) hooks->wake();
}

BlockedScope::BlockedScope() : counted_(tOurs) {
  if (counted_ && tBlockedDepth++ == 0) Change(-1, 0);
}

BlockedScope::~BlockedScope() {
  if (counted_ && --tBlockedDepth == 0) Change(1, 0);
}

}  // namespace os
