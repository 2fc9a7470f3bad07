#pragma once
// The smallest size a window may be given. A control whose content needs room (the notebook)
// states its own; a frame's minimum is then its border, title row and menu bar around the largest
// minimum of its client's windows, so no sizing by the program or the user makes a frame too
// small for what its client shows. Only frames are held to it: WinSetWindowPos never makes a
// frame (neither minimised nor maximised) smaller, and a frame already smaller when its minimum
// grows is enlarged. A frame none of whose client's windows states a minimum has none.

#include "platform/pm/pmwin.h"

namespace pm {

// States a window's minimum and updates the frame whose client holds it. Unlocked.
void SetMinimumSize(HWND hwnd, LONG cx, LONG cy);
// The window's minimum ({0, 0} when it has none).
POINTL MinimumSizeOf(HWND hwnd);

}  // namespace pm
