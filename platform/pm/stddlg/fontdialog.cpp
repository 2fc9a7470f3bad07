/*
 * Runs the font dialog on the shared standard dialog code, with a FONTDLG as both input and
 * result. The constructor copies the caller's font into an initial and a current FontChoice.
 * ChooseFont replaces the current one and sends OK, whose default processing calls accept() to
 * write it back.
 */
#include "platform/pm/stddlg/fontdialog.h"

#include <algorithm>
#include <cstring>

namespace pm {

namespace {

// With usFamilyBufLen 0 the buffer's size is unknown, so FACESIZE bounds the scan instead.
std::string FamilyOf(const FONTDLG& record) {
  if (record.pszFamilyname == nullptr) return {};
  const std::size_t room = record.usFamilyBufLen != 0 ? record.usFamilyBufLen : FACESIZE;
  return std::string(record.pszFamilyname, strnlen(record.pszFamilyname, room));
}

}  // namespace

FontDialog::FontDialog(FONTDLG& record)
    : StandardDialog(TextOr(record.pszTitle, "Font")),
      record_(record),
      preview_(TextOr(record.pszPreview, "")),
      initial_{record.fAttrs, record.fxPointSize, FamilyOf(record)},
      choice_(initial_) {}

bool FontDialog::accept() {
  record_.fAttrs = choice_.attrs;
  record_.fxPointSize = choice_.pointSize;
  // A zero usFamilyBufLen leaves the caller's name as it was; the check also keeps the subtraction
  // below from wrapping around.
  if (record_.pszFamilyname != nullptr && record_.usFamilyBufLen > 0) {
    // One byte is kept for the terminator: with a buffer of 8, a name of 10 characters is cut to
    // 7.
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
  ChooseInStandardDialog<FontDialog>(dialog, choice);
}

void CancelFontDialog(HWND dialog) {
  CancelStandardDialog<FontDialog>(dialog);
}

void PressFontDialogHelp(HWND dialog) {
  PressStandardDialogHelpOf<FontDialog>(dialog);
}

}  // namespace pm

HWND WinFontDlg(HWND parent, HWND owner, PFONTDLG fontDlg) {
  (void)parent;  // the dialog always lies over the desktop
  return pm::RunStandardDialog<pm::FontDialog>(WC_FONTDLG, owner, fontDlg, FNTS_MODELESS,
                                               WinDefFontDlgProc);
}

MRESULT WinDefFontDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return pm::DefaultStandardDialogProc(hwnd, msg, mp1, mp2);
}
