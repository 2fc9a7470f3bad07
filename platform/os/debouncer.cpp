/*
 * Touch sets the deadline and Run, on its own thread, sleeps until it passes. The mutex guards
 * both deadlines and the stop flag, and a notification makes Run look at them again.
 */
#include "platform/os/debouncer.h"

#include <algorithm>

namespace os {

Debouncer::~Debouncer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Debouncer::SetDelays(Clock::duration quiet, Clock::duration longest) {
  std::lock_guard lock(mutex_);
  quiet_ = quiet;
  longest_ = std::max(quiet, longest);
}

void Debouncer::Touch() {
  {
    std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    if (!latest_) latest_ = now + longest_;
    // With the default 3 and 30 seconds, a Touch 28 seconds into a burst gives min(31, 30), so the
    // action runs at 30.
    due_ = std::min(now + quiet_, *latest_);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  changed_.notify_all();
}

void Debouncer::Cancel() {
  {
    std::lock_guard lock(mutex_);
    // Called after every message: waking the thread for nothing would wake the idle process.
    if (!due_) return;
    due_.reset();
    latest_.reset();
  }
  changed_.notify_all();
}

bool Debouncer::Pending() {
  std::lock_guard lock(mutex_);
  return due_.has_value();
}

void Debouncer::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!due_) {
      changed_.wait(lock);
      continue;
    }
    const Clock::time_point due = *due_;
    // A Touch or Cancel can change the deadline just as the wait times out, so the action runs
    // only if it is still the one waited for.
    if (changed_.wait_until(lock, due) != std::cv_status::timeout || due_ != due) continue;
    due_.reset();
    latest_.reset();
    // The action runs unlocked, so it may call Touch itself without a deadlock.
    lock.unlock();
    action_();
    lock.lock();
  }
}

}  // namespace os
