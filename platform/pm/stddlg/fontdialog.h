#pragma once
// The font dialog (class WC_FONTDLG) as a driver reads and answers it. WinFontDlg makes the
// window from the caller's FONTDLG: the title (pszTitle, else "Font"), the family name
// (pszFamilyname), the point size (fxPointSize), the font attributes (fAttrs, which describe
// the initial font when fl has FNTS_INITFROMFATTRS), the colours of the preview and a Help
// button when fl has FNTS_HELPBUTTON. Every message goes to the caller's pfnDlgProc, which
// passes what it leaves to WinDefFontDlgProc.
//
// The user's answer, run on the UI thread inside an input closure: OK with a font (WM_COMMAND
// DID_OK; fAttrs, fxPointSize and the family name, cut to usFamilyBufLen, go to the record and
// lReturn becomes DID_OK), Cancel (DID_CANCEL, the record's font untouched) or Help (WM_HELP).
// OK without a choice keeps the initial font. Modeless font dialogs (FNTS_MODELESS) are not
// offered: WinFontDlg returns NULLHANDLE for them.

#include <string>

#include "platform/pm/pmstddlg.h"
#include "platform/pm/stddlg/standarddialog.h"

namespace pm {

struct FontChoice {
  FATTRS attrs;
  FIXED pointSize;
  std::string family;
};

class FontDialog final : public StandardDialog {
 public:
  explicit FontDialog(FONTDLG& record);

  const std::string& family() const { return initial_.family; }
  FIXED pointSize() const { return initial_.pointSize; }
  const FATTRS& attrs() const { return initial_.attrs; }
  ULONG flags() const { return record_.fl; }
  bool helpButton() const override { return (record_.fl & FNTS_HELPBUTTON) != 0; }
  LONG foreground() const { return record_.clrFore; }
  LONG background() const { return record_.clrBack; }
  const std::string& previewText() const { return preview_; }

  const FontChoice& choice() const { return choice_; }
  void choose(FontChoice choice) { choice_ = std::move(choice); }
  bool accept() override;

 private:
  FONTDLG& record_;
  std::string preview_;
  FontChoice initial_;
  FontChoice choice_;
};

// nullptr when the window is no font dialog.
const FontDialog* FontDialogOf(HWND hwnd);

void ChooseFont(HWND dialog, const FontChoice& choice);
void CancelFontDialog(HWND dialog);
void PressFontDialogHelp(HWND dialog);

}  // namespace pm
