/*
 * Counts the holds of one owning thread; the owner is cleared when the last hold is released.
 */
#include "platform/pm/message/dispatchgate.h"

#include <algorithm>

#include "platform/pm/message/messagequeue.h"

namespace pm {

bool DispatchGate::permits(const MessageQueue& queue) const {
  if (count_ == 0 || owner_ == queue.thread) return true;
  const auto& serving = queue.servingFor;
  return std::find(serving.begin(), serving.end(), owner_) != serving.end();
}

void DispatchGate::acquire(const MessageQueue& queue) {
  // Callers check permits() first: while the count is above zero, the owner stays unchanged
  // whoever calls.
  if (count_++ == 0) owner_ = queue.thread;
}

bool DispatchGate::release() {
  if (count_ == 0) return false;
  if (--count_ > 0) return false;
  owner_ = std::thread::id();
  return true;
}

}  // namespace pm
