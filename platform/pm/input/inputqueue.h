#pragma once
// The queue of user actions the UI thread runs. A driver (or the test automation) hands the core
// a closure that performs one user action; the UI thread runs it inside WinGetMsg, WinPeekMsg or
// a modal loop, between window procedures, and only while no other thread is in the middle of a
// request that holds the dispatch gate. Input is never run inside a window procedure.

#include <functional>

namespace pm {

// Thread-safe. Queues one user action for the UI thread and wakes it.
void PostInput(std::function<void()> action);

// The thread that called the first WinInitialize; false on every thread before.
bool IsUiThread();

}  // namespace pm
