#pragma once
// Finding controls in a dialog the way the keyboard moves through it: in the order of the
// template (the dialog's children from top to bottom), skipping hidden and disabled controls.
// The Win*DlgItem* calls, which reach a control by its id, are here too.

#include <string>

#include "platform/pm/pmwin.h"

namespace pm {

// The dialog's child that is or contains the window; NULLHANDLE when it lies outside.
HWND DialogItemOf(HWND dialog, HWND window);

HWND FirstTabItem(HWND dialog);
// The next (or previous) tab stop after the item, wrapping around; the item itself when it is
// the only one.
HWND NextTabItem(HWND dialog, HWND item, bool backwards);

// The push button that Enter presses: the one with the focus, else the default button.
HWND EnterButton(HWND dialog, HWND focusItem);

// A tilde in a control's text marks the mnemonic: the character after it, which the user types
// (with or without Alt) to reach the control. True when the key's character, in either case for
// the ASCII letters, is the text's mnemonic.
bool MatchesMnemonic(const std::string& text, char key);

// The control a mnemonic key reaches: a button whose text marks the key, or the control after a
// DT_MNEMONIC static text that marks it. NULLHANDLE when none does.
HWND MnemonicTarget(HWND dialog, char key);

}  // namespace pm
