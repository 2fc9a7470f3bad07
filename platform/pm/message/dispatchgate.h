#pragma once
// The dispatch gate keeps one thread's whole request from overlapping another thread's handlers.
//
// A thread that takes a posted message or an input action out of its queue (WinGetMsg, or
// WinPeekMsg with PM_REMOVE) holds the gate until its next WinGetMsg/WinPeekMsg at the same loop
// level, or until WinDispatchMsg of that message returns. The gate is re-entrant: a modal loop
// inside a handler keeps taking posted messages and input on the thread that holds it, and so
// does a thread while it runs a send from the holder (the UI handlers that run inside a worker's
// sends are part of the worker's request). While another thread holds the gate, a thread's
// WinGetMsg serves only incoming sends and paints and leaves posted messages and input queued.
// Sends are served regardless of the gate, so no send ever waits for it. WM_QUIT is taken without
// holding the gate, so a thread that has left its loop never blocks another.
//
// Hence the worker's request, a posted message, never overlaps a UI handler: the UI thread runs
// only the worker's own sends (and paints) until the request's dispatch returns.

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
