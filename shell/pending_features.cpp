// Placeholders for the feature commands (New Card, Find, the Edit commands and menu state,
// colours, font, printing, help and product information) until the feature task replaces this
// file with their real definitions. Each does nothing of its own; dialog procedures leave every
// message to the default dialog processing, so that a dialog opened with one can be closed.

#include "cards/print.h"
#include "cards/search.h"
#include "prefs/editcmds.h"
#include "prefs/fontsel.h"
#include "prefs/newcard.h"
#include "shell/help.h"
#include "view/colours.h"

MRESULT NewCardDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}

MRESULT FindDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}
ULONG SearchCard(LONG, PCSZ, BOOL) {
  return 0;
}

void EditUndo() {}
void EditCut() {}
void EditCopy() {}
void EditPaste() {}
void EditClear() {}
void CardToClipboard() {}
void UpdateMenuState(USHORT, HWND) {}
void SetMenuItemEnabled(HWND, USHORT, BOOL) {}

MRESULT ColoursDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}
BOOL FillColourLists(HWND) {
  return FALSE;
}
BOOL ApplyColours(HWND) {
  return FALSE;
}

void ChooseNotesFont() {}
void ComputeOutlineFontSize(FIXED, PFATTRS) {}
ULONG IsoComplianceWarning(const FONTMETRICS*) {
  return 0;
}
void QueryFontMetrics(PFATTRS, PFONTMETRICS) {}

BOOL PrintAll() {
  return FALSE;
}
BOOL PrintCurrent() {
  return FALSE;
}

// Help stays unavailable: every help request does nothing.
void SetUpHelp() {}
void EndHelp() {}
void ShowHelpPanel(ULONG) {}
void HelpUsing() {}
void HelpGeneral() {}
void HelpKeys() {}
void HelpIndex() {}
void HelpTutorial() {}
void HelpProductInfo() {}
MRESULT ProductInfoDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}
void TrimSystemMenu(HWND) {}
