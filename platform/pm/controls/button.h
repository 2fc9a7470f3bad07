#pragma once
// Buttons (class WC_BUTTON). A push button's press posts WM_COMMAND with its id and
// CMDSRC_PUSHBUTTON to its owner; with BS_HELP it posts WM_HELP instead, with BS_SYSCOMMAND
// WM_SYSCOMMAND. An automatic check box toggles its check on a press; every check box and radio
// button then sends WM_CONTROL BN_CLICKED to its owner.
//
// The user presses a button with the pointer (PressButton, inside an input closure: the button
// takes the focus unless it has BS_NOPOINTERFOCUS), with the space bar while it has the focus,
// or through its mnemonic in a dialog. Disabled buttons ignore the user.

#include "platform/pm/window/windowobject.h"

namespace pm {

class Button final : public WindowObject {
 public:
  USHORT checkState() const { return checkState_; }
  void setCheckState(USHORT state) { checkState_ = state; }
  bool highlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

 private:
  USHORT checkState_ = 0;
  bool highlighted_ = false;
};

// nullptr when the window is no button.
const Button* ButtonOf(HWND hwnd);

ULONG ButtonKind(ULONG style);  // BS_PUSHBUTTON, BS_CHECKBOX, BS_AUTOCHECKBOX ...
bool IsPushButton(HWND hwnd);

// The user's pointer press, for drivers and the test automation.
void PressButton(HWND hwnd);

MRESULT ButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pm
