#pragma once
// How the control program reaches the window system, which lives in the layer above it: a thread
// with a message queue keeps serving the sends that reach it while it waits for a thread's end or
// an event semaphore, the speaker is the display driver's, and a termination signal becomes an
// orderly shutdown. Without hooks installed the control program works on its own.

#include <chrono>
#include <functional>
#include <optional>

#include "platform/os/os2def.h"

namespace os {

using Deadline = std::optional<std::chrono::steady_clock::time_point>;

class Hooks {
 public:
  virtual ~Hooks() = default;
  // On a thread with a message queue: waits until ready() holds or the deadline passes, serving
  // incoming sends meanwhile, and returns ready()'s last value in *result. Returns false without
  // waiting when the calling thread has no queue.
  virtual bool serveWhileWaiting(const std::function<bool()>& ready, Deadline deadline,
                                 bool* result) = 0;
  // Something that a waiter's ready() reads may have changed.
  virtual void wake() = 0;
  // The calling thread is about to end; whatever the window system holds for it is released.
  virtual void threadEnding() = 0;
  virtual void beep(ULONG frequency, ULONG durationMs) = 0;
  // A termination signal arrived; true when an orderly shutdown has been started.
  virtual bool requestShutdown() = 0;
};

void SetHooks(Hooks* hooks);
Hooks* CurrentHooks();

}  // namespace os
