/*
 * Runs the modal font dialog over a caller's FONTDLG record. WinFontDlg wraps the record in a
 * FontDialog and hands it to RunStandardDialog; ChooseFont and CancelFontDialog then drive the
 * open window by sending it WM_COMMAND. On DID_OK the default procedure has accept write the
 * choice into the record before the dialog is dismissed, while DID_CANCEL leaves the record's font
 * fields as they were.
 */
#include "platform/pm/fontdialog.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/pm/standarddialog.h"

namespace pm {

namespace {

// A zero usFamilyBufLen still lets the name be read, up to FACESIZE bytes. The bound matters when
// the buffer holds no NUL.
std::string FamilyOf(const FONTDLG& record) {
  if (record.pszFamilyname == nullptr) return {};
  const std::size_t room = record.usFamilyBufLen != 0 ? record.usFamilyBufLen : FACESIZE;
  return std::string(record.pszFamilyname, strnlen(record.pszFamilyname, room));
}

}  // namespace

FontDialog::FontDialog(FONTDLG& record)
    : record_(record),
      title_(TextOr(record.pszTitle, "Font")),
      preview_(TextOr(record.pszPreview, "")),
      initial_{record.fAttrs, record.fxPointSize, FamilyOf(record)},
      choice_(initial_) {}

void FontDialog::accept() {
  record_.fAttrs = choice_.attrs;
  record_.fxPointSize = choice_.pointSize;
  // At most usFamilyBufLen - 1 bytes are copied to leave room for the NUL: a buffer of 8 turns
  // "Helvetica" into "Helveti". A zero length must skip the write, as the subtraction would wrap.
  if (record_.pszFamilyname != nullptr && record_.usFamilyBufLen > 0) {
    const std::size_t length =
        std::min<std::size_t>(choice_.family.size(), record_.usFamilyBufLen - 1u);
    std::memcpy(record_.pszFamilyname, choice_.family.data(), length);
    record_.pszFamilyname[length] = '\0';
  }
}

const FontDialog* FontDialogOf(HWND hwnd) {
  return GetWindowObjectAs<FontDialog>(hwnd);
}

void ChooseFont(HWND dialog, const FontChoice& choice) {
  FontDialog* request = GetWindowObjectAs<FontDialog>(dialog);
  if (request == nullptr) return;
  // The choice has to be set before the message goes out, because DID_OK makes accept copy it to
  // the record.
  request->choose(choice);
  WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
}

void CancelFontDialog(HWND dialog) {
  if (FontDialogOf(dialog) == nullptr) return;
  WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
}

void PressFontDialogHelp(HWND dialog) {
  const FontDialog* request = FontDialogOf(dialog);
  if (request != nullptr && request->helpButton()) PressStandardDialogHelp(dialog);
}

}  // namespace pm

HWND WinFontDlg(HWND parent, HWND owner, PFONTDLG fontDlg) {
  (void)parent;  // the dialog always lies over the desktop
  if (fontDlg == nullptr || (fontDlg->fl & FNTS_MODELESS)) return NULLHANDLE;
  auto request = std::make_unique<pm::FontDialog>(*fontDlg);
  // Taken before request is moved into the call below.
  const std::string title = request->title();
  fontDlg->lReturn = 0;
  fontDlg->lSRC = 0;
  ULONG result = DID_CANCEL;
  const PFNWP proc = fontDlg->pfnDlgProc ? fontDlg->pfnDlgProc : WinDefFontDlgProc;
  const HWND hwnd = pm::RunStandardDialog(WC_FONTDLG, owner, fontDlg->usDlgId, title,
                                          std::move(request), fontDlg, proc, result);
  // A dialog that did not open leaves lReturn at 0 instead of the DID_CANCEL that result starts
  // with.
  if (hwnd != NULLHANDLE) fontDlg->lReturn = static_cast<LONG>(result);
  return hwnd;
}

MRESULT WinDefFontDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  pm::FontDialog* request = pm::GetWindowObjectAs<pm::FontDialog>(hwnd);
  if (request == nullptr) return WinDefDlgProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) {
        request->accept();
        WinDismissDlg(hwnd, DID_OK);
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
