/*
 * Runs each started thread on a detached std::thread and keeps a record of it until a wait
 * collects it. create enters the record before the thread starts; run marks it ended, then wakes
 * the registered tokens and the condition variable; wait returns once the end is seen. The mutex
 * guards both the records and the next number.
 */
#include "platform/os/threadtable.h"

#include <algorithm>
#include <thread>

#include "platform/os/activity.h"
#include "platform/os/oshooks.h"

namespace os {

namespace {
thread_local TID tCurrent = 0;
}

ThreadTable& ThreadTable::instance() {
  static ThreadTable* table = new ThreadTable;  // never destroyed: threads may outlive main()
  return *table;
}

TID ThreadTable::current() {
  return tCurrent;
}

APIRET ThreadTable::create(PTID ptid, PFNTHREAD pfn, ULONG param) {
  TID tid;
  {
    std::lock_guard lock(mutex_);
    tid = next_++;
    records_[tid] = Record{};
  }
  ThreadCreated();
  try {
    std::thread([this, tid, pfn, param] { run(tid, pfn, param); }).detach();
  } catch (const std::system_error&) {
    ThreadNeverStarted();
    std::lock_guard lock(mutex_);
    records_.erase(tid);
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  *ptid = tid;
  return NO_ERROR;
}

void ThreadTable::run(TID tid, PFNTHREAD pfn, ULONG param) {
  tCurrent = tid;
  ThreadStartsRunning();
  try {
    pfn(param);
  } catch (const ThreadExit&) {
  }
  if (Hooks* hooks = CurrentHooks()) hooks->threadEnding();
  {
    std::lock_guard lock(mutex_);
    records_[tid].ended = true;
    for (WaitToken* token : records_[tid].waiters)
      token->wake();
  }
  cv_.notify_all();
  // Only now, with its waiters woken, may the program be seen at rest.
  ThreadStopsRunning();
}

bool ThreadTable::ended(TID tid) {
  std::lock_guard lock(mutex_);
  auto it = records_.find(tid);
  // A missing record counts as ended: of two polls racing on one finished thread, the slower may
  // find it already collected, and still succeeds.
  return it == records_.end() || it->second.ended;
}

APIRET ThreadTable::wait(TID tid, bool block) {
  WaitToken token;  // outlives its registration below
  {
    std::lock_guard lock(mutex_);
    auto it = records_.find(tid);
    // A thread waiting for its own end would never return.
    if (tid == tCurrent || it == records_.end()) return ERROR_INVALID_THREADID;
    if (block) it->second.waiters.push_back(&token);
  }
  if (!block) {
    if (!ended(tid)) return ERROR_THREAD_NOT_TERMINATED;
  } else {
    bool done = false;
    Hooks* hooks = CurrentHooks();
    if (!hooks || !hooks->serveWhileWaiting([&] { return ended(tid); }, std::nullopt, &done)) {
      BlockedScope blocked;
      std::unique_lock lock(mutex_);
      cv_.wait(lock, [&] {
        auto it = records_.find(tid);
        return it == records_.end() || it->second.ended;
      });
    }
  }
  std::lock_guard lock(mutex_);
  auto it = records_.find(tid);
  if (it != records_.end()) {
    auto& waiters = it->second.waiters;
    // The record holds the address of a local object, so it must be taken out before this call
    // returns.
    waiters.erase(std::remove(waiters.begin(), waiters.end(), &token), waiters.end());
    // With several waiters the last one to leave erases the record; from then on the number is
    // invalid.
    if (waiters.empty()) records_.erase(it);
  }
  return NO_ERROR;
}

}  // namespace os
