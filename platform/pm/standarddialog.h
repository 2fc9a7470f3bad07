#pragma once
// What the file and font dialogs share: a window of their own class over the desktop holding
// the request, the caller's record in its QWL_USER word (as dialog procedures expect), WM_INITDLG
// to the dialog procedure, a modal run and the window's end.

#include <memory>
#include <string>

#include "platform/pm/windowobject.h"

namespace pm {

// The id of the Help button in the WM_HELP that a standard dialog's Help button sends.
constexpr USHORT kStandardDialogHelpButton = 3;

// The window (already destroyed) and the run's result, or NULLHANDLE when the window could not
// be made.
HWND RunStandardDialog(PCSZ className, HWND owner, ULONG id, const std::string& title,
                       std::unique_ptr<WindowObject> request, PVOID record, PFNWP proc,
                       ULONG& result);

// A text of the caller's record, or the dialog's own when the caller gives none.
std::string TextOr(PCSZ text, const char* fallback);

// Sends the Help button's WM_HELP to the dialog.
void PressStandardDialogHelp(HWND dialog);

}  // namespace pm
