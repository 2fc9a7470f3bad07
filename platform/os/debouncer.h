#pragma once
// Runs an action once things have been quiet for a while: each Touch moves the moment on, up to a
// longest wait from the first Touch of a burst. The action runs on the debouncer's own thread;
// while nothing is pending that thread sleeps without a timeout, so it never wakes the process.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace os {

class Debouncer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Debouncer(std::function<void()> action) : action_(std::move(action)) {}
  ~Debouncer();
  Debouncer(const Debouncer&) = delete;
  Debouncer& operator=(const Debouncer&) = delete;

  void SetDelays(Clock::duration quiet, Clock::duration longest);
  // Something changed: the action runs `quiet` from now, or `longest` after the first Touch since
  // it last ran, whichever comes first.
  void Touch();
  // Nothing is pending any more.
  void Cancel();
  // Whether the action is still to run for a Touch.
  bool Pending();

 private:
  void Run();

  std::function<void()> action_;
  std::mutex mutex_;
  std::condition_variable changed_;
  Clock::duration quiet_ = std::chrono::seconds(3);
  Clock::duration longest_ = std::chrono::seconds(30);
  std::optional<Clock::time_point> due_;
  std::optional<Clock::time_point> latest_;
  bool stopping_ = false;
  std::thread thread_;  // started by the first Touch
};

}  // namespace os
