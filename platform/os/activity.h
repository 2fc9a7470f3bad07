#pragma once
// Counts the threads started with DosCreateThread that are running rather than blocked in a wait
// of the system, so that the test automation can tell when the whole program has come to rest.

namespace os {

int RunningThreads();

// Waits that have been ended (a semaphore posted, a thread ended) whose waiters have not yet woken
// up to go on: until they do, the program is not at rest.
int PendingWakeups();

// One waiter of a semaphore or of a thread's end. The side that ends the wait wakes it; the
// waiter takes its wake-up once it runs again.
class WaitToken {
 public:
  void wake();
  ~WaitToken();

 private:
  bool woken_ = false;  // guarded by the lock of the table the token is registered with
};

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
