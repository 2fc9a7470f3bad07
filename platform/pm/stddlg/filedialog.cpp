#include "platform/pm/stddlg/filedialog.h"

#include <cstring>
#include <memory>

#include "platform/pm/stddlg/standarddialog.h"

namespace pm {

FileDialog::FileDialog(FILEDLG& record)
    : record_(record),
      title_(TextOr(record.pszTitle, (record.fl & FDS_SAVEAS_DIALOG) ? "Save As" : "Open")),
      okButton_(TextOr(record.pszOKButton, "OK")),
      initialFile_(record.szFullFile, strnlen(record.szFullFile, CCHMAXPATH)),
      typeFilter_(TextOr(record.pszIType, "")),
      chosenFile_(initialFile_) {}

bool FileDialog::accept() {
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
  request->choose(fullFile);
  PressStandardDialogButton(dialog, DID_OK);
}

void CancelFileDialog(HWND dialog) {
  if (FileDialogOf(dialog) != nullptr) PressStandardDialogButton(dialog, DID_CANCEL);
}

void PressFileDialogHelp(HWND dialog) {
  if (FileDialogOf(dialog) != nullptr) PressStandardDialogHelp(dialog);
}

}  // namespace pm

HWND WinFileDlg(HWND parent, HWND owner, PFILEDLG fileDlg) {
  (void)parent;  // the dialog always lies over the desktop
  if (fileDlg == nullptr || (fileDlg->fl & FDS_MODELESS)) return NULLHANDLE;
  auto request = std::make_unique<pm::FileDialog>(*fileDlg);
  const std::string title = request->title();
  return pm::RunStandardDialog(WC_FILEDLG, owner, *fileDlg, title, std::move(request),
                               WinDefFileDlgProc);
}

MRESULT WinDefFileDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return pm::DefaultStandardDialogProc(hwnd, msg, mp1, mp2);
}
