#pragma once
// The dispatch gate keeps one thread's whole request from overlapping another thread's handlers
// (docs/ARCHITECTURE.md tells why and how). A thread holds it from taking a posted message or an
// input action until its next retrieval at the same loop level or the end of that dispatch; it
// is re-entrant for the holder and for a thread serving the holder's sends. While another thread
// holds it, retrieval serves only sends and paints. Sends and WM_QUIT never wait for it.

#include <thread>

namespace pm {

class MessageQueue;

class DispatchGate {
 public:
  bool permits(const MessageQueue& queue) const;
  void acquire(const MessageQueue& queue);
  // True when the gate has become free.
  bool release();
  bool held() const { return count_ > 0; }

 private:
  std::thread::id owner_;
  int count_ = 0;
};

}  // namespace pm
