// The default processing of dialog windows: what WinDefDlgProc does with the messages a dialog
// procedure passes on. The rest goes to the procedure the dialog window had before it became a
// dialog (the frame's, for template dialogs).

#include "platform/pm/dialog/keys.h"
#include "platform/pm/dialog/navigation.h"
#include "platform/pm/dialog/table.h"
#include "platform/pm/help/request.h"

namespace {

// A dialog that gets the focus passes it to the control that had it last, else to its first
// tab stop.
void PassFocusOn(HWND dialog) {
  const pm::DialogState* state = pm::DialogTable::Instance().find(dialog);
  if (state == nullptr || WinQueryFocus(HWND_DESKTOP) != dialog) return;
  HWND target = state->savedFocus;
  if (target == NULLHANDLE || pm::DialogItemOf(dialog, target) == NULLHANDLE) {
    target = pm::FirstTabItem(dialog);
  }
  if (target != NULLHANDLE) WinSetFocus(HWND_DESKTOP, target);
}

}  // namespace

MRESULT WinDefDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const pm::DialogState* state = pm::DialogTable::Instance().find(dialog);
  const PFNWP next = state && state->defaultProc ? state->defaultProc : WinDefWindowProc;
  switch (msg) {
    case WM_INITDLG:
      return MRFROMLONG(FALSE);
    case WM_COMMAND:
      WinDismissDlg(dialog, SHORT1FROMMP(mp1));
      return nullptr;
    case WM_CLOSE:
      // Closing takes a dialog off the screen; its window stays until its owner destroys it. It
      // dismisses at once rather than asking for DID_CANCEL: a procedure may answer DID_CANCEL
      // by posting WM_CLOSE, and the two would chase each other for ever.
      WinDismissDlg(dialog, DID_CANCEL);
      return nullptr;
    case WM_SYSCOMMAND:
      // Close from the system menu, the close button and Alt+F4 cancel, as Esc does.
      if (SHORT1FROMMP(mp1) == SC_CLOSE) {
        WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_MENU, FALSE));
        return nullptr;
      }
      break;
    case WM_HELP:
      // Help the dialog procedure did not give itself comes from the help tables.
      pm::HelpForWindow(dialog, mp1, mp2);
      return nullptr;
    case WM_CHAR:
      if (pm::HandleDialogKey(dialog, pm::KeyEvent::From(mp1, mp2))) return MRFROMLONG(TRUE);
      break;
    case WM_SETFOCUS:
      if (SHORT1FROMMP(mp2)) {
        const MRESULT result = next(dialog, msg, mp1, mp2);
        PassFocusOn(dialog);
        return result;
      }
      break;
    default:
      break;
  }
  return next(dialog, msg, mp1, mp2);
}
