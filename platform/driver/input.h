#pragma once
// How user input enters the core. A driver (or the test automation) hands the core a closure
// that performs one user action; the UI thread runs it inside WinGetMsg, WinPeekMsg or a modal
// loop, between window procedures, and only while no other thread is in the middle of a
// request that holds the dispatch gate. Input is never run inside a window procedure.

#include <chrono>
#include <functional>

#include "platform/pm/pmwin.h"

namespace pm {

// Thread-safe. Queues one user action for the UI thread and wakes it.
void PostInput(std::function<void()> action);

// Blocks the calling (non-UI) thread until every thread with a message queue is waiting for
// work with nothing it could run (no send queued for it, no input, paint or posted message it may
// take now: a posted message the dispatch gate holds back does not count), no thread started with
// DosCreateThread is running, and the driver has heard every change. A thread in a modal loop
// that waits for the user's answer is waiting, also when it runs inside another thread's send.
// False on time-out.
bool WaitUntilIdle(std::chrono::milliseconds timeout);

// The thread that called the first WinInitialize; 0 before.
bool IsUiThread();

}  // namespace pm
