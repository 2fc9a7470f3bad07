/*
 * Runs the standard font dialog for the notes and keeps its result in settingsRecord. The font in
 * effect seeds the dialog; after OK, an outline font's pel size is computed afresh, its metrics
 * are checked for ISO compliance, and point size and attributes go into the blob before
 * ApplyAppearance runs. The dialog record and the blob hold the same two values, and saving fills
 * the blob from the dialog record, so a cancelled dialog has to put the record back.
 */
#include "prefs/fontsel.h"

#include <cstring>

#include "base/fieldtext.h"
#include "base/shared.h"
#include "base/showmessage.h"
#include "prefs/settings.h"
#include "resources/ids.h"
#include "view/notebook.h"
#include "view/viewcolours.h"

namespace {

constexpr USHORT FONT_DIALOG_ID = 2002;
constexpr USHORT FAMILY_BUFFER_SIZE = 260;
constexpr LONG FONT_LCID = 1;

constexpr BYTE ALL_ISO_CONFIGURATIONS =
    FM_ISO_9515_640 | FM_ISO_9515_1024 | FM_ISO_9517_640 | FM_ISO_9517_1024 | FM_ISO_9518_640;

// The record keeps no pointer to the command's own buffers once the command is over.
void ForgetTransientBuffers(FONTDLG* dialog) {
  dialog->hpsScreen = NULLHANDLE;
  dialog->pszTitle = nullptr;
  dialog->pszFamilyname = nullptr;
}

}  // namespace

void QueryFontMetrics(PFATTRS attrs, PFONTMETRICS metrics) {
  HPS ps = WinGetPS(hwndMle);
  GpiCreateLogFont(ps, attrs->szFacename, FONT_LCID, attrs);
  GpiSetCharSet(ps, FONT_LCID);
  GpiQueryFontMetrics(ps, sizeof *metrics, metrics);
  // The font must not be selected while its id is deleted, so the default set is selected first.
  GpiSetCharSet(ps, LCID_DEFAULT);
  GpiDeleteSetId(ps, FONT_LCID);
  WinReleasePS(ps);
}

void ComputeOutlineFontSize(FIXED pointSize, PFATTRS attrs) {
  HPS ps = WinGetScreenPS(HWND_DESKTOP);
  HDC device = GpiQueryDevice(ps);
  LONG horizontal = 0;
  LONG vertical = 0;
  DevQueryCaps(device, CAPS_HORIZONTAL_FONT_RES, 1, &horizontal);
  DevQueryCaps(device, CAPS_VERTICAL_FONT_RES, 1, &vertical);
  // The size in inches, still 16.16; dividing first is what makes 12 points 15 pels at 96 dpi.
  const FIXED inches = pointSize / 72;
  // 32-bit products; bits 16 to 31 of each are the pel count.
  const ULONG height = static_cast<ULONG>(inches) * static_cast<ULONG>(vertical);
  const ULONG width = static_cast<ULONG>(inches) * static_cast<ULONG>(horizontal);
  // Traced for 12 points at 96 dpi: 786432 / 72 = 10922, times 96 is 1048512, and its upper word
  // is 15. Multiplying first would give 1048576, hence 16.
  attrs->lMaxBaselineExt = static_cast<USHORT>(height >> 16);
  attrs->lAveCharWidth = static_cast<USHORT>(width >> 16);
  WinReleasePS(ps);
}

ULONG IsoComplianceWarning(const FONTMETRICS* metrics) {
  if ((metrics->fsSelection & FM_SEL_ISO9241_TESTED) == 0) return IDMSG_FONTNOTTESTED;
  // The comparison needs all five bits; a font that failed only some of the configurations gets no
  // warning.
  if ((metrics->panose.fbFailedISO & ALL_ISO_CONFIGURATIONS) == ALL_ISO_CONFIGURATIONS)
    return IDMSG_FONTNOTCOMPLIANT;
  return 0;
}

void NotesFontInEffect(FIXED* pointSize, PFATTRS attrs) {
  const ProfileBlob& chosen = settingsRecord.blob;
  *pointSize = chosen.pointSize;
  *attrs = chosen.fontAttrs;
  // A positive size marks a font the user chose, and its stored attributes are used unchanged.
  // Zero means none was chosen, so the size and extents are derived below in the caller's copies,
  // leaving the blob alone.
  if (chosen.pointSize > 0) return;
  *pointSize =
      MAKEFIXED(static_cast<SHORT>(WinQuerySysValue(HWND_DESKTOP, SV_DESKTOPFONTPOINTS)), 0);
  attrs->usRecordLength = sizeof *attrs;
  attrs->fsFontUse = FATTR_FONTUSE_OUTLINE;
  ComputeOutlineFontSize(*pointSize, attrs);
}

void ChooseNotesFont() {
  ProfileBlob& inEffect = settingsRecord.blob;
  FONTDLG& dialog = settingsRecord.fontDialog;
  // Has to come before NotesFontInEffect, which fills in two of the record's fields.
  std::memset(&dialog, 0, sizeof dialog);
  NotesFontInEffect(&dialog.fxPointSize, &dialog.fAttrs);

  FONTMETRICS metrics;
  QueryFontMetrics(&dialog.fAttrs, &metrics);

  char title[256];
  if (!WinLoadString(habMain, NULLHANDLE, IDS_FONT, sizeof title, title)) {
    ShowMessage(hwndClient, IDMSG_CANNOTLOADSTRING, MB_ERROR, TRUE);
    return;
  }
  char family[FAMILY_BUFFER_SIZE];
  CopyFieldText(family, sizeof family, metrics.szFamilyname, sizeof metrics.szFamilyname);

  dialog.cbSize = sizeof dialog;
  dialog.hpsScreen = WinGetScreenPS(HWND_DESKTOP);
  dialog.pszTitle = title;
  dialog.pszFamilyname = family;
  dialog.usFamilyBufLen = FAMILY_BUFFER_SIZE;
  dialog.fl = FNTS_CENTER | FNTS_INITFROMFATTRS;
  dialog.flType = metrics.fsType;
  dialog.clrFore = cardFgColor;
  dialog.clrBack = cardBgColor;
  dialog.sNominalPointSize = metrics.sNominalPointSize;
  dialog.usWeight = metrics.usWeightClass;
  dialog.usWidth = metrics.usWidthClass;
  dialog.usDlgId = FONT_DIALOG_ID;

  // A non-null return says only that the dialog ran; lReturn tells whether the user left it with
  // OK.
  if (WinFontDlg(HWND_DESKTOP, hwndMle, &dialog) == NULLHANDLE ||
      dialog.lReturn != static_cast<LONG>(DID_OK)) {
    WinReleasePS(dialog.hpsScreen);
    ForgetTransientBuffers(&dialog);
    // The record the profile is written from keeps "no font chosen", not the desktop's size.
    dialog.fAttrs = inEffect.fontAttrs;
    dialog.fxPointSize = inEffect.pointSize;
    return;
  }

  // Other fonts keep the extents the dialog returned; only outline fonts are scaled from the point
  // size.
  if (dialog.fAttrs.fsFontUse == FATTR_FONTUSE_OUTLINE)
    ComputeOutlineFontSize(dialog.fxPointSize, &dialog.fAttrs);
  QueryFontMetrics(&dialog.fAttrs, &metrics);
  inEffect.pointSize = dialog.fxPointSize;
  // The warning only informs: the font is taken over all the same.
  if (ULONG warning = IsoComplianceWarning(&metrics))
    ShowMessage(hwndClient, warning, MB_WARNING, FALSE);
  WinReleasePS(dialog.hpsScreen);
  ForgetTransientBuffers(&dialog);
  inEffect.fontAttrs = dialog.fAttrs;
  ApplyAppearance(hwndNotebook);
}
