#pragma once
// Anchor blocks and message queues per thread, and what they leave behind.

#include <functional>

#include "platform/driver/driver.h"
#include "platform/pm/system/system.h"

namespace pm {

// Gives the control program's hooks (platform/os/oshooks.h) to the window system: waits that
// serve sends, thread ends that release queues, the speaker and signal shutdown.
void InstallCoreHooks();
// Ends the calling thread's queue and anchor block, as WinTerminate does.
void ReleaseThread(Lock& lock);
// The frame a close request from outside the program goes to: the first frame with a task list
// entry, else the first top-level frame; NULLHANDLE when there is none.
HWND MainFrame();
// Runs a driver hook on the UI thread: at once there, otherwise at its next loop.
void CallDriverLater(std::function<void(Driver&)> call);
// Runs a driver hook on the UI thread at its next loop, also when asked on the UI thread: for
// hooks asked for from inside a window procedure.
void QueueDriverCall(std::function<void(Driver&)> call);

}  // namespace pm
