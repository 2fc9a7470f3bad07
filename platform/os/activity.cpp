#include "platform/os/activity.h"

#include <atomic>

#include "platform/os/oshooks.h"

namespace os {

namespace {
std::atomic<int> gRunning{0};
thread_local bool tOurs = false;
thread_local int tBlockedDepth = 0;
}  // namespace

int RunningThreads() {
  return gRunning.load();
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
