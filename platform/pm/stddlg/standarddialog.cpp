/*
 * Takes a standard dialog from window creation to destruction and supplies its default message
 * processing. RunStandardDialog attaches the request and the caller's record to the window, then
 * blocks in the modal loop. Meanwhile the Press functions send button messages to the window, and
 * DefaultStandardDialogProc answers them by dismissing the dialog, which ends the loop with the
 * result.
 */
#include "platform/pm/stddlg/standarddialog.h"

#include "platform/pm/dialog/run.h"
#include "platform/pm/dialog/table.h"

namespace pm {

std::string TextOr(PCSZ text, const char* fallback) {
  return text != nullptr ? std::string(text) : std::string(fallback);
}

HWND RunStandardDialog(PCSZ className, HWND owner, ULONG id,
                       std::unique_ptr<StandardDialog> request, PVOID record, PFNWP proc,
                       LONG& lReturn) {
  // An owner that is no window is replaced by the desktop.
  if (!WinIsWindow(NULLHANDLE, owner)) owner = HWND_DESKTOP;
  const HWND hwnd = WinCreateWindow(HWND_DESKTOP, className, request->title().c_str(), 0, 0, 0, 0,
                                    0, owner, HWND_TOP, id, nullptr, nullptr);
  if (hwnd == NULLHANDLE) return NULLHANDLE;
  // The record, the request and the dialog state must be in place before WM_INITDLG goes out,
  // because the dialog procedure may use them there.
  WinSetWindowPtr(hwnd, QWL_USER, record);
  SetWindowObject(hwnd, std::move(request));
  DialogState* state = DialogTable::Instance().add(hwnd);
  state->dialogProc = proc;
  state->defaultProc = WinDefWindowProc;
  WinSendMsg(hwnd, WM_INITDLG, nullptr, record);
  ULONG result = RunDialog(hwnd);
  if (result == DID_ERROR) result = DID_CANCEL;  // the procedure destroyed its dialog
  WinDestroyWindow(hwnd);
  lReturn = static_cast<LONG>(result);
  return hwnd;
}

void PressStandardDialogButton(HWND dialog, USHORT id) {
  if (GetWindowObjectAs<StandardDialog>(dialog) == nullptr) return;
  WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
}

void PressStandardDialogHelp(HWND dialog) {
  const StandardDialog* request = GetWindowObjectAs<StandardDialog>(dialog);
  if (request == nullptr || !request->helpButton()) return;
  WinSendMsg(dialog, WM_HELP, MPFROMSHORT(kStandardDialogHelpButton),
             MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
}

MRESULT DefaultStandardDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  StandardDialog* request = GetWindowObjectAs<StandardDialog>(hwnd);
  // Without a request there is nothing to accept, so the window gets plain dialog processing.
  if (request == nullptr) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) {
        if (request->accept()) {
          WinDismissDlg(hwnd, DID_OK);
        } else {
          // Nothing is dismissed here, so the modal loop goes on and the user can choose again.
          WinAlarm(HWND_DESKTOP, WA_ERROR);
        }
      } else if (SHORT1FROMMP(mp1) == DID_CANCEL) {
        WinDismissDlg(hwnd, DID_CANCEL);
      }
      // Other command ids end here too: they leave the dialog open and do not reach WinDefDlgProc.
      return nullptr;
    case WM_HELP:
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm
