#pragma once
// Which windows each help instance serves. An associated frame sends the WM_HELP that reaches
// it to the help manager first, which is how F1 in the main window finds its help.

#include <vector>

#include "platform/pm/pmwin.h"

namespace pm {

// Replaces the window's association; help NULLHANDLE ends it. FALSE for a window that does not
// exist.
BOOL AssociateHelp(HWND help, HWND window);
// Ends every association of a help instance that is going away.
void ForgetHelpInstance(HWND help);
// The instance associated with the window itself, or NULLHANDLE.
HWND AssociatedHelp(HWND window);
// The windows associated with the instance, in the order of association.
std::vector<HWND> AssociatedWindows(HWND help);

}  // namespace pm
