/*
 * Ties the shared standard dialog run to FILEDLG. WinFileDlg builds a FileDialog from the caller's
 * record, and the answer functions find that object through the window, store a name in it and
 * send the button message. On OK the default procedure calls accept(), which copies the name back
 * into the record.
 */
#include "platform/pm/stddlg/filedialog.h"

#include <cstring>

namespace pm {

// strnlen keeps the read inside szFullFile even when it has no terminator. chosenFile_ starts as
// initialFile_, so OK without a choice returns the initial name.
FileDialog::FileDialog(FILEDLG& record)
    : StandardDialog(TextOr(record.pszTitle, (record.fl & FDS_SAVEAS_DIALOG) ? "Save As" : "Open")),
      record_(record),
      okButton_(TextOr(record.pszOKButton, "OK")),
      initialFile_(record.szFullFile, strnlen(record.szFullFile, CCHMAXPATH)),
      typeFilter_(TextOr(record.pszIType, "")),
      chosenFile_(initialFile_) {}

bool FileDialog::accept() {
  // The terminator needs a byte too, so the longest name that fits has CCHMAXPATH - 1 characters.
  if (chosenFile_.size() >= CCHMAXPATH) return false;
  std::memcpy(record_.szFullFile, chosenFile_.c_str(), chosenFile_.size() + 1);
  record_.ulFQFCount = 1;
  return true;
}

const FileDialog* FileDialogOf(HWND hwnd) {
  return GetWindowObjectAs<FileDialog>(hwnd);
}

void ChooseFile(HWND dialog, const std::string& fullFile) {
  ChooseInStandardDialog<FileDialog>(dialog, fullFile);
}

void CancelFileDialog(HWND dialog) {
  CancelStandardDialog<FileDialog>(dialog);
}

void PressFileDialogHelp(HWND dialog) {
  PressStandardDialogHelpOf<FileDialog>(dialog);
}

}  // namespace pm

HWND WinFileDlg(HWND parent, HWND owner, PFILEDLG fileDlg) {
  (void)parent;  // the dialog always lies over the desktop
  return pm::RunStandardDialog<pm::FileDialog>(WC_FILEDLG, owner, fileDlg, FDS_MODELESS,
                                               WinDefFileDlgProc);
}

MRESULT WinDefFileDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return pm::DefaultStandardDialogProc(hwnd, msg, mp1, mp2);
}
