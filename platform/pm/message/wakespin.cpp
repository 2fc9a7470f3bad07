#include <thread>

#include "platform/pm/system/system.h"

namespace pm {

namespace {

// Longer than a handler of a send usually runs, far shorter than a sleeping thread takes to be
// woken and scheduled again on an idle core.
constexpr auto kSpin = std::chrono::microseconds(50);

void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

bool SpinForWake(Lock& lock, MessageQueue& queue) {
  // On one core the thread that would wake this one cannot run while it spins.
  static const bool kWorthIt = std::thread::hardware_concurrency() > 1;
  if (!kWorthIt) return false;
  const unsigned seen = queue.wakeups.load(std::memory_order_relaxed);
  lock.unlock();
  const auto until = std::chrono::steady_clock::now() + kSpin;
  while (queue.wakeups.load(std::memory_order_acquire) == seen &&
         std::chrono::steady_clock::now() < until)
    Relax();
  lock.lock();
  // Read again under the lock: a wake-up between the last look and the lock would be lost.
  return queue.wakeups.load(std::memory_order_relaxed) != seen;
}

}  // namespace pm
