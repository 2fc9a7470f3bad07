/*
 * Pairs a condition variable with a flag, so that a wake() arriving before pump() still ends the
 * next wait at once.
 */
#include "platform/pm/system/idledriver.h"

namespace pm {

void IdleDriver::pump(std::chrono::milliseconds maxWait) {
  std::unique_lock lock(mutex_);
  cv_.wait_for(lock, maxWait, [this] { return woken_; });
  woken_ = false;
}

void IdleDriver::wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  cv_.notify_all();
}

}  // namespace pm
