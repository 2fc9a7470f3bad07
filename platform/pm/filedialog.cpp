/*
 * Runs a file dialog described by a FILEDLG record. WinFileDlg wraps the record in a FileDialog
 * request and hands it to RunStandardDialog; ChooseFile stores the user's choice in the request
 * and then sends a DID_OK command. On that command WinDefFileDlgProc has accept write the choice
 * to the record before it dismisses the dialog.
 */
#include "platform/pm/filedialog.h"

#include <cstring>
#include <memory>

#include "platform/pm/standarddialog.h"

namespace pm {

// strnlen keeps the read inside szFullFile even when it holds no terminator. The choice starts as
// that name, so OK without a new choice returns it.
FileDialog::FileDialog(FILEDLG& record)
    : record_(record),
      title_(TextOr(record.pszTitle, (record.fl & FDS_SAVEAS_DIALOG) ? "Save As" : "Open")),
      okButton_(TextOr(record.pszOKButton, "OK")),
      initialFile_(record.szFullFile, strnlen(record.szFullFile, CCHMAXPATH)),
      typeFilter_(TextOr(record.pszIType, "")),
      chosenFile_(initialFile_) {}

bool FileDialog::accept() {
  // The terminator needs a place too, so the longest name that fits has CCHMAXPATH - 1 characters;
  // a longer one leaves the record unchanged.
  if (chosenFile_.size() >= CCHMAXPATH) return false;
  std::memcpy(record_.szFullFile, chosenFile_.c_str(), chosenFile_.size() + 1);
  record_.ulFQFCount = 1;
  return true;
}

const FileDialog* FileDialogOf(HWND hwnd) {
  return GetWindowObjectAs<FileDialog>(hwnd);
}

void ChooseFile(HWND dialog, const std::string& fullFile) {
  FileDialog* request = GetWindowObjectAs<FileDialog>(dialog);
  if (request == nullptr) return;
  // Stored before the command is sent, because handling DID_OK reads it.
  request->choose(fullFile);
  WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
}

void CancelFileDialog(HWND dialog) {
  if (FileDialogOf(dialog) == nullptr) return;
  WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
}

void PressFileDialogHelp(HWND dialog) {
  const FileDialog* request = FileDialogOf(dialog);
  if (request != nullptr && request->helpButton()) PressStandardDialogHelp(dialog);
}

}  // namespace pm

HWND WinFileDlg(HWND parent, HWND owner, PFILEDLG fileDlg) {
  (void)parent;  // the dialog always lies over the desktop
  if (fileDlg == nullptr || (fileDlg->fl & FDS_MODELESS)) return NULLHANDLE;
  auto request = std::make_unique<pm::FileDialog>(*fileDlg);
  // Copied now because the request is moved away in the call below.
  const std::string title = request->title();
  fileDlg->lReturn = 0;
  fileDlg->lSRC = 0;
  ULONG result = DID_CANCEL;
  const PFNWP proc = fileDlg->pfnDlgProc ? fileDlg->pfnDlgProc : WinDefFileDlgProc;
  const HWND hwnd = pm::RunStandardDialog(WC_FILEDLG, owner, fileDlg->usDlgId, title,
                                          std::move(request), fileDlg, proc, result);
  // Without a window lReturn keeps the 0 set above.
  if (hwnd != NULLHANDLE) fileDlg->lReturn = static_cast<LONG>(result);
  return hwnd;
}

MRESULT WinDefFileDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  pm::FileDialog* request = pm::GetWindowObjectAs<pm::FileDialog>(hwnd);
  if (request == nullptr) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) {
        if (request->accept()) {
          WinDismissDlg(hwnd, DID_OK);
        } else {
          // The dialog stays open so that another name can be chosen.
          WinAlarm(HWND_DESKTOP, WA_ERROR);
        }
      } else if (SHORT1FROMMP(mp1) == DID_CANCEL) {
        WinDismissDlg(hwnd, DID_CANCEL);
      }
      return nullptr;
    case WM_HELP:
      return nullptr;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
