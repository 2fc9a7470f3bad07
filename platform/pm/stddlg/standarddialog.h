#pragma once
// What the file and font dialogs share: a window of their own class over the desktop holding
// the request, the caller's record in its QWL_USER word (as dialog procedures expect), WM_INITDLG
// to the dialog procedure, a modal run whose result goes to the record's lReturn, and the
// window's end. The user's OK, Cancel and Help arrive as WM_COMMAND DID_OK, WM_COMMAND
// DID_CANCEL and WM_HELP, which the dialog procedure sees first.

#include <memory>
#include <string>
#include <utility>

#include "platform/pm/window/windowobject.h"

namespace pm {

// The id of the Help button in the WM_HELP that a standard dialog's Help button sends.
constexpr USHORT kStandardDialogHelpButton = 3;

class StandardDialog : public WindowObject {
 public:
  explicit StandardDialog(std::string title) : title_(std::move(title)) {}

  const std::string& title() const { return title_; }
  virtual bool helpButton() const = 0;
  // Puts the user's choice into the caller's record; false when the record cannot take it.
  virtual bool accept() = 0;

 private:
  std::string title_;
};

// A text of the caller's record, or the dialog's own when the caller gives none.
std::string TextOr(PCSZ text, const char* fallback);

// Runs the dialog; its window (already destroyed), or NULLHANDLE when it could not be made.
HWND RunStandardDialog(PCSZ className, HWND owner, ULONG id,
                       std::unique_ptr<StandardDialog> request, PVOID record, PFNWP proc,
                       LONG& lReturn);
// Runs the dialog of the kind Dialog for a FILEDLG or FONTDLG. Modeless dialogs (the record's fl
// has modelessFlag) are not offered: NULLHANDLE for them, as for no record.
template <class Dialog, class Record>
HWND RunStandardDialog(PCSZ className, HWND owner, Record* record, ULONG modelessFlag,
                       PFNWP defaultProc) {
  if (record == nullptr || (record->fl & modelessFlag)) return NULLHANDLE;
  auto request = std::make_unique<Dialog>(*record);
  record->lReturn = 0;
  record->lSRC = 0;
  return RunStandardDialog(className, owner, record->usDlgId, std::move(request), record,
                           record->pfnDlgProc ? record->pfnDlgProc : defaultProc, record->lReturn);
}

// The user's answers, inside an input closure: a button (DID_OK, DID_CANCEL) or Help.
void PressStandardDialogButton(HWND dialog, USHORT id);
void PressStandardDialogHelp(HWND dialog);

// The same answers to a dialog of the kind Dialog, and nothing for any other window: OK with the
// user's choice, Cancel and Help.
template <class Dialog, class Choice>
void ChooseInStandardDialog(HWND dialog, const Choice& choice) {
  Dialog* request = GetWindowObjectAs<Dialog>(dialog);
  if (request == nullptr) return;
  request->choose(choice);
  PressStandardDialogButton(dialog, DID_OK);
}
template <class Dialog>
void CancelStandardDialog(HWND dialog) {
  if (GetWindowObjectAs<Dialog>(dialog) != nullptr) PressStandardDialogButton(dialog, DID_CANCEL);
}
template <class Dialog>
void PressStandardDialogHelpOf(HWND dialog) {
  if (GetWindowObjectAs<Dialog>(dialog) != nullptr) PressStandardDialogHelp(dialog);
}

// The default processing of both dialogs: OK accepts and ends the dialog (a choice the record
// cannot take sounds the alarm and keeps it open), Cancel ends it, Help does nothing more.
MRESULT DefaultStandardDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pm
