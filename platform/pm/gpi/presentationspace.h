#pragma once
// Presentation space handles: each names the window it draws in. WinBeginPaint hands them out;
// the GPI calls can take any of them to find the window whose font they measure with.

#include "platform/pm/pmwin.h"

namespace pm {

HPS AllocatePs(HWND hwnd);
// NULLHANDLE for a handle that is not a live presentation space.
HWND WindowOfPs(HPS hps);
bool FreePs(HPS hps);

}  // namespace pm
