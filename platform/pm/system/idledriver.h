#pragma once
// A driver that shows nothing: its pump only sleeps until the core wakes it or the time is up.
// The window system runs on it until another driver is installed, and the null driver builds on
// it.

#include <condition_variable>
#include <mutex>

#include "platform/driver/driver.h"

namespace pm {

class IdleDriver : public Driver {
 public:
  void pump(std::chrono::milliseconds maxWait) override;
  void wake() override;

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool woken_ = false;
};

}  // namespace pm
