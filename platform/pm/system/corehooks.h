#pragma once
// The window system's side of the control program's hooks (platform/os/oshooks.h): waits that
// serve sends, thread ends that release queues, the speaker and signal shutdown.

namespace pm {

void InstallCoreHooks();

}  // namespace pm
