#pragma once
// The file dialog (class WC_FILEDLG) as a driver reads and answers it. WinFileDlg makes the
// window from the caller's FILEDLG: the title (pszTitle, else "Open" or "Save As"), the OK
// button's text (pszOKButton, else "OK"), the initial full file name (szFullFile), the type
// filter (pszIType: only files whose .TYPE attribute holds that type are offered, see
// platform/os/filetype.h) and a Help button when fl has FDS_HELPBUTTON. Every message goes
// to the caller's pfnDlgProc, which passes what it leaves to WinDefFileDlgProc.
//
// The user's answer, run on the UI thread inside an input closure: OK with a full file name
// (WM_COMMAND DID_OK; the name goes to szFullFile and lReturn becomes DID_OK), Cancel (DID_CANCEL)
// or Help (WM_HELP). A name that does not fit szFullFile is refused with an alarm and the dialog
// stays open, so a file never gets a name other than the one chosen. Modeless file dialogs
// (FDS_MODELESS) are not offered: WinFileDlg returns NULLHANDLE for them.

#include <string>

#include "platform/pm/pmstddlg.h"
#include "platform/pm/stddlg/standarddialog.h"

namespace pm {

class FileDialog final : public StandardDialog {
 public:
  explicit FileDialog(FILEDLG& record);

  const std::string& okButton() const { return okButton_; }
  const std::string& initialFile() const { return initialFile_; }
  const std::string& typeFilter() const { return typeFilter_; }
  bool helpButton() const override { return (record_.fl & FDS_HELPBUTTON) != 0; }
  bool saveAs() const { return (record_.fl & FDS_SAVEAS_DIALOG) != 0; }

  const std::string& chosenFile() const { return chosenFile_; }
  void choose(std::string fullFile) { chosenFile_ = std::move(fullFile); }
  // Puts the chosen name into the caller's record; false when it does not fit.
  bool accept() override;

 private:
  FILEDLG& record_;
  std::string okButton_;
  std::string initialFile_;
  std::string typeFilter_;
  std::string chosenFile_;
};

// nullptr when the window is no file dialog.
const FileDialog* FileDialogOf(HWND hwnd);

void ChooseFile(HWND dialog, const std::string& fullFile);
void CancelFileDialog(HWND dialog);
void PressFileDialogHelp(HWND dialog);

}  // namespace pm
