#include "platform/os/activity.h"

#include <atomic>

#include "platform/os/oshooks.h"

namespace os {

namespace {
std::atomic<int> gRunning{0};
std::atomic<int> gPendingWakeups{0};
thread_local bool tOurs = false;
thread_local int tBlockedDepth = 0;
}  // namespace

int RunningThreads() {
  return gRunning.load();
}

int PendingWakeups() {
  return gPendingWakeups.load();
}

void WaitToken::wake() {
  if (woken_) return;
  woken_ = true;
  gPendingWakeups.fetch_add(1);
}

WaitToken::~WaitToken() {
  if (woken_) gPendingWakeups.fetch_sub(1);
}

void ThreadCreated() {
  gRunning.fetch_add(1);
}

void ThreadNeverStarted() {
  gRunning.fetch_sub(1);
}

void ThreadStartsRunning() {
  tOurs = true;
}

void ThreadStopsRunning() {
  if (tOurs && tBlockedDepth == 0) gRunning.fetch_sub(1);
  tOurs = false;
  if (Hooks* hooks = CurrentHooks()) hooks->wake();
}

BlockedScope::BlockedScope() : counted_(tOurs) {
  if (counted_ && tBlockedDepth++ == 0) gRunning.fetch_sub(1);
}

BlockedScope::~BlockedScope() {
  if (counted_ && --tBlockedDepth == 0) gRunning.fetch_add(1);
}

}  // namespace os
