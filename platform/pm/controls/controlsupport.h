#pragma once
// What the dialog controls share: notices to their owner, keys passed on, and window texts.

#include <optional>
#include <string>

#include "platform/pm/pmwin.h"

namespace pm {

// WM_CONTROL with the control's id and the notification code, sent to the owner.
MRESULT NotifyOwner(HWND control, USHORT code);

// The same notice posted: the owner takes it once the control's own edit is over, so a message
// box the owner shows for it runs outside that edit.
void PostNoticeToOwner(HWND control, USHORT code);

// A key the control does not use goes on: to the notebook that shows the control as its page
// window (page turns, Tab back to the notebook), else to its owner, the dialog, which may use it
// (Tab, Enter, Esc, mnemonics).
MRESULT PassKeyOn(HWND control, MPARAM mp1, MPARAM mp2);

// A control the user clicks into takes the focus.
void TakeFocus(HWND control);

// Stores the text as the window's own text, which generic readers and the driver see.
void StoreWindowText(HWND hwnd, const std::string& text);

// The window's text, whole.
std::string QueryText(HWND hwnd);

// The text a WM_SETWINDOWPARAMS carries; nullopt when it sets no text.
std::optional<std::string> TextOfWindowParams(MPARAM mp1);

}  // namespace pm
