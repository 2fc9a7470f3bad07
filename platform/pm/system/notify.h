#pragma once
// Tells the driver that a window's state changed (Change bits of driver.h). Any thread may call
// it; the driver hears of it on the UI thread at its next loop, changes of one window merged.

#include "platform/pm/pmwin.h"

namespace pm {

void NotifyChanged(HWND hwnd, unsigned changes);

}  // namespace pm
