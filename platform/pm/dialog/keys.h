#pragma once
// The keyboard of a dialog, for the keys its controls leave to it: Tab and Shift+Tab move the
// focus between tab stops, Enter presses the focused push button or else the default one, Esc
// posts WM_COMMAND DID_CANCEL, and a mnemonic letter (with or without Alt) reaches the button
// or the control after the static text that marks it.

#include "platform/pm/input/keyevent.h"

namespace pm {

// False for a key the dialog does not use.
bool HandleDialogKey(HWND dialog, const KeyEvent& key);

// Moves the focus to a control as the keyboard does: an entry field reached so has its whole
// text selected.
void FocusDialogItem(HWND item);

}  // namespace pm
