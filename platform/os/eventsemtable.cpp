/*
 * Keeps the semaphores in a map by handle, with one mutex guarding them and one condition variable
 * shared by all. A waiter registers itself, blocks or serves sends, then takes its result from the
 * semaphore's state under the lock. A post sets the flag and wakes waiters by three routes: their
 * tokens, the condition variable and the hooks. Waiting leaves the flag set, so it stays posted
 * until a reset.
 */
#include "platform/os/eventsemtable.h"

#include <algorithm>

#include "platform/os/activity.h"
#include "platform/os/oshooks.h"

namespace os {

EventSemTable& EventSemTable::instance() {
  static EventSemTable* table = new EventSemTable;  // never destroyed: used until the very end
  return *table;
}

APIRET EventSemTable::create(PCSZ name, PHEV phev, BOOL32 posted) {
  if (!phev) return ERROR_INVALID_PARAMETER;
  std::lock_guard lock(mutex_);
  if (name) {
    for (const auto& [handle, sem] : sems_) {
      if (sem.name == name) return ERROR_DUPLICATE_NAME;
    }
  }
  // Handles come from a counter, not from freed slots, so a closed handle is not handed to the
  // next semaphore created.
  HEV hev = next_++;
  Sem& sem = sems_[hev];
  sem.name = name ? name : "";
  sem.posted = posted != FALSE;
  *phev = hev;
  return NO_ERROR;
}

APIRET EventSemTable::post(HEV hev) {
  APIRET rc = NO_ERROR;
  {
    std::lock_guard lock(mutex_);
    auto it = sems_.find(hev);
    if (it == sems_.end()) return ERROR_INVALID_HANDLE;
    if (it->second.posted) rc = ERROR_ALREADY_POSTED;
    // A repeated post still counts and still wakes: two posts followed by a reset report 2, though
    // the second returned ERROR_ALREADY_POSTED.
    it->second.posted = true;
    for (WaitToken* token : it->second.tokens)
      token->wake();
    ++it->second.postCount;
  }
  // The condition variable serves all semaphores, so waking a single thread could pick one waiting
  // for another handle.
  cv_.notify_all();
  if (Hooks* hooks = CurrentHooks()) hooks->wake();
  return rc;
}

APIRET EventSemTable::reset(HEV hev, PULONG postCount) {
  std::lock_guard lock(mutex_);
  auto it = sems_.find(hev);
  if (it == sems_.end()) return ERROR_INVALID_HANDLE;
  if (postCount) *postCount = it->second.postCount;
  bool wasPosted = it->second.posted;
  it->second.posted = false;
  it->second.postCount = 0;
  return wasPosted ? NO_ERROR : ERROR_ALREADY_RESET;
}

// Takes mutex_ itself, so it must not be called with the lock held.
int EventSemTable::state(HEV hev) {
  std::lock_guard lock(mutex_);
  auto it = sems_.find(hev);
  if (it == sems_.end()) return -1;
  return it->second.posted ? 1 : 0;
}

APIRET EventSemTable::wait(HEV hev, ULONG timeoutMs, bool serveSends) {
  WaitToken token;  // outlives its registration below
  {
    std::lock_guard lock(mutex_);
    auto it = sems_.find(hev);
    if (it == sems_.end()) return ERROR_INVALID_HANDLE;
    if (it->second.posted) return NO_ERROR;
    if (timeoutMs == SEM_IMMEDIATE_RETURN) return ERROR_TIMEOUT;
    // The count makes close return ERROR_SEM_BUSY while this thread waits, and post reaches the
    // token through the list; both are undone below.
    ++it->second.waiters;
    it->second.tokens.push_back(&token);
  }
  // Left empty, the deadline means no time limit.
  Deadline deadline;
  if (timeoutMs != SEM_INDEFINITE_WAIT) {
    deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  }
  bool done = false;
  Hooks* hooks = serveSends ? CurrentHooks() : nullptr;
  // Blocking on the condition variable is the fallback when there are no hooks or
  // serveWhileWaiting returns false. A state of -1 also ends the wait, since a vanished semaphore
  // can't be posted.
  if (!hooks || !hooks->serveWhileWaiting([&] { return state(hev) != 0; }, deadline, &done)) {
    BlockedScope blocked;
    std::unique_lock lock(mutex_);
    auto ready = [&] {
      auto it = sems_.find(hev);
      return it == sems_.end() || it->second.posted;
    };
    if (deadline) {
      done = cv_.wait_until(lock, *deadline, ready);
    } else {
      cv_.wait(lock, ready);
      done = true;
    }
  }
  std::lock_guard lock(mutex_);
  auto it = sems_.find(hev);
  if (it == sems_.end()) return ERROR_INVALID_HANDLE;
  --it->second.waiters;
  auto& tokens = it->second.tokens;
  // The token lives on this stack frame, so its pointer has to leave the list before the return or
  // a later post would touch a dead object.
  tokens.erase(std::remove(tokens.begin(), tokens.end(), &token), tokens.end());
  return it->second.posted ? NO_ERROR : ERROR_TIMEOUT;
}

APIRET EventSemTable::close(HEV hev) {
  std::lock_guard lock(mutex_);
  auto it = sems_.find(hev);
  if (it == sems_.end()) return ERROR_INVALID_HANDLE;
  if (it->second.waiters > 0) return ERROR_SEM_BUSY;
  sems_.erase(it);
  return NO_ERROR;
}

}  // namespace os
