#pragma once
// Showing and running dialogs, shared by the template dialogs, message boxes and the file and
// font dialogs.
//
// A modal run disables the owner's top-level window, shows the dialog and runs the calling
// thread's messages (serving other threads' sends) until WinDismissDlg, then enables the owner
// again and gives the focus back to the window that had it. WM_QUIT arriving meanwhile ends the
// run as if the user had cancelled (DID_CANCEL) and is posted again for the loop outside.

#include "platform/pm/pmwin.h"

namespace pm {

// Shows the dialog and, the first time, gives the focus to the control WM_INITDLG left to the
// dialog manager.
void ShowDialog(HWND dialog);

// The dismissal's result; DID_ERROR when the window is no dialog or was destroyed meanwhile.
ULONG RunDialog(HWND dialog);

}  // namespace pm
