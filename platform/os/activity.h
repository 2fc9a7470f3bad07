#pragma once
// Counts the threads started with DosCreateThread that are running rather than blocked in a wait
// of the system, so that the test automation can tell when the whole program has come to rest.

#include <chrono>

namespace os {

// No thread of ours is running and every ended wait (a semaphore posted, a thread ended) has been
// taken up by its waiter. Read as one: a thread that hands its turn to a waiter is never seen
// between the two.
bool ThreadsAtRest();

// A count that moves on with every change here and with every NoteActivity(): a look at the
// program taken after reading it stays true until it moves.
unsigned long long ActivityStamp();
// Something else that decides whether the program is at rest has changed (the window system
// calls it, possibly with its own lock held).
void NoteActivity();
// Blocks until the stamp differs from seen; false when the deadline passes first.
bool AwaitActivity(unsigned long long seen, std::chrono::steady_clock::time_point deadline);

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
// An ending thread stops running only after it has woken those waiting for its end.
void ThreadCreated();
void ThreadNeverStarted();
void ThreadStartsRunning();
void ThreadStopsRunning();

}  // namespace os
