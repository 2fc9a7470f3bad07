#pragma once
// Counts the threads started with DosCreateThread that are running rather than blocked in a wait
// of the system, so that the test automation can tell when the whole program has come to rest.

namespace os {

int RunningThreads();

// Marks the calling thread, if it is one of ours, as blocked for the scope's lifetime.
class BlockedScope {
 public:
  BlockedScope();
  ~BlockedScope();
  BlockedScope(const BlockedScope&) = delete;
  BlockedScope& operator=(const BlockedScope&) = delete;

 private:
  bool counted_;
};

// Called by the thread start-up and end code only: the creator counts the new thread as running
// before it starts, so that no look at the count can miss it; the thread then adopts the count.
void ThreadCreated();
void ThreadNeverStarted();
void ThreadStartsRunning();
void ThreadStopsRunning();

}  // namespace os
