#include "platform/pm/stddlg/fontdialog.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/pm/stddlg/standarddialog.h"

namespace pm {

namespace {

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

bool FontDialog::accept() {
  record_.fAttrs = choice_.attrs;
  record_.fxPointSize = choice_.pointSize;
  if (record_.pszFamilyname != nullptr && record_.usFamilyBufLen > 0) {
    const std::size_t length =
        std::min<std::size_t>(choice_.family.size(), record_.usFamilyBufLen - 1u);
    std::memcpy(record_.pszFamilyname, choice_.family.data(), length);
    record_.pszFamilyname[length] = '\0';
  }
  return true;
}

const FontDialog* FontDialogOf(HWND hwnd) {
  return GetWindowObjectAs<FontDialog>(hwnd);
}

void ChooseFont(HWND dialog, const FontChoice& choice) {
  FontDialog* request = GetWindowObjectAs<FontDialog>(dialog);
  if (request == nullptr) return;
  request->choose(choice);
  PressStandardDialogButton(dialog, DID_OK);
}

void CancelFontDialog(HWND dialog) {
  if (FontDialogOf(dialog) != nullptr) PressStandardDialogButton(dialog, DID_CANCEL);
}

void PressFontDialogHelp(HWND dialog) {
  if (FontDialogOf(dialog) != nullptr) PressStandardDialogHelp(dialog);
}

}  // namespace pm

HWND WinFontDlg(HWND parent, HWND owner, PFONTDLG fontDlg) {
  (void)parent;  // the dialog always lies over the desktop
  if (fontDlg == nullptr || (fontDlg->fl & FNTS_MODELESS)) return NULLHANDLE;
  auto request = std::make_unique<pm::FontDialog>(*fontDlg);
  const std::string title = request->title();
  return pm::RunStandardDialog(WC_FONTDLG, owner, *fontDlg, title, std::move(request),
                               WinDefFontDlgProc);
}

MRESULT WinDefFontDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return pm::DefaultStandardDialogProc(hwnd, msg, mp1, mp2);
}
