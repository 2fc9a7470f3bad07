/*
 * Runs a standard dialog from creation to destruction in one blocking call, and supplies its text
 * fallback and Help message.
 */
#include "platform/pm/standarddialog.h"

#include "platform/pm/dialogrun.h"
#include "platform/pm/dialogtable.h"

namespace pm {

HWND RunStandardDialog(PCSZ className, HWND owner, ULONG id, const std::string& title,
                       std::unique_ptr<WindowObject> request, PVOID record, PFNWP proc,
                       ULONG& result) {
  // A stale owner is replaced by the desktop, so the dialog can still open.
  if (!WinIsWindow(NULLHANDLE, owner)) owner = HWND_DESKTOP;
  const HWND hwnd = WinCreateWindow(HWND_DESKTOP, className, title.c_str(), 0, 0, 0, 0, 0, owner,
                                    HWND_TOP, id, nullptr, nullptr);
  if (hwnd == NULLHANDLE) return NULLHANDLE;
  WinSetWindowPtr(hwnd, QWL_USER, record);
  SetWindowObject(hwnd, std::move(request));
  // The procedures must be registered before WM_INITDLG is sent, and the record and request
  // attached, since the handler may use them.
  DialogState* state = DialogTable::Instance().add(hwnd);
  state->dialogProc = proc;
  state->defaultProc = WinDefWindowProc;
  WinSendMsg(hwnd, WM_INITDLG, nullptr, record);
  result = RunDialog(hwnd);
  if (result == DID_ERROR) result = DID_CANCEL;  // the procedure destroyed its dialog
  WinDestroyWindow(hwnd);
  // By now the handle only signals success; no window stands behind it.
  return hwnd;
}

std::string TextOr(PCSZ text, const char* fallback) {
  return text != nullptr ? std::string(text) : std::string(fallback);
}

void PressStandardDialogHelp(HWND dialog) {
  WinSendMsg(dialog, WM_HELP, MPFROMSHORT(kStandardDialogHelpButton),
             MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
}

}  // namespace pm
