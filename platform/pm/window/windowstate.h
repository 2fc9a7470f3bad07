#pragma once
// Locked forms of the window state changes that other parts of the core reuse.

#include "platform/pm/system/system.h"

namespace pm {

bool ShowLocked(Lock& lock, HWND hwnd, bool show);
bool SetFocusLocked(Lock& lock, HWND hwnd);
bool SetWindowPosLocked(Lock& lock, HWND hwnd, HWND insertBehind, LONG x, LONG y, LONG cx, LONG cy,
                        ULONG fl);
HWND ClientOf(HWND frame);
// The restore rectangle kept in a frame's words QWS_XRESTORE ... QWS_CYRESTORE.
void SetRestoreWords(Window& frame, LONG x, LONG y, LONG cx, LONG cy);
RECTL RestoreRect(const Window& frame);

}  // namespace pm
