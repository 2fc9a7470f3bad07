#pragma once
// How user input enters the core (PostInput, platform/pm/input/inputqueue.h), and how a test
// waits until the program has done with it.

#include <chrono>

#include "platform/pm/input/inputqueue.h"
#include "platform/pm/pmwin.h"

namespace pm {

// Blocks the calling (non-UI) thread until every thread with a message queue is waiting for
// work with nothing it could run (no send queued for it, no input, paint or posted message it may
// take now: a posted message the dispatch gate holds back does not count), no thread started with
// DosCreateThread is running, and the driver has heard every change. A thread in a modal loop
// that waits for the user's answer is waiting, also when it runs inside another thread's send.
// False on time-out.
bool WaitUntilIdle(std::chrono::milliseconds timeout);

}  // namespace pm
