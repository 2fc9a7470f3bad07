#pragma once
// The standard file and font dialogs. Both run as modal loops of the window system.

#include "platform/pm/pmgpi.h"

constexpr ULONG CCHMAXPATH = 260;
using APSZ = PSZ[1];
using PAPSZ = PSZ*;

constexpr ULONG FDS_CENTER = 0x00000001u;
constexpr ULONG FDS_CUSTOM = 0x00000002u;
constexpr ULONG FDS_FILTERUNION = 0x00000004u;
constexpr ULONG FDS_HELPBUTTON = 0x00000008u;
constexpr ULONG FDS_APPLYBUTTON = 0x00000010u;
constexpr ULONG FDS_PRELOAD_VOLINFO = 0x00000020u;
constexpr ULONG FDS_MODELESS = 0x00000040u;
constexpr ULONG FDS_INCLUDE_EAS = 0x00000080u;
constexpr ULONG FDS_OPEN_DIALOG = 0x00000100u;
constexpr ULONG FDS_SAVEAS_DIALOG = 0x00000200u;
constexpr ULONG FDS_MULTIPLESEL = 0x00000400u;
constexpr ULONG FDS_ENABLEFILELB = 0x00000800u;

// The record's layout follows this platform's pointer width; cbSize is a version mark the
// callers fill with 328 and the dialog does not rely on.
struct FILEDLG {
  ULONG cbSize;
  ULONG fl;
  ULONG ulUser;
  LONG lReturn;
  LONG lSRC;
  PSZ pszTitle;
  PSZ pszOKButton;
  PFNWP pfnDlgProc;
  PSZ pszIType;
  PAPSZ papszITypeList;
  PSZ pszIDrive;
  PAPSZ papszIDriveList;
  HMODULE hMod;
  CHAR szFullFile[CCHMAXPATH];
  PAPSZ papszFQFilename;
  ULONG ulFQFCount;
  USHORT usDlgId;
  SHORT x;
  SHORT y;
  SHORT sEAType;
};
using PFILEDLG = FILEDLG*;

constexpr ULONG FNTS_CENTER = 0x00000001u;
constexpr ULONG FNTS_CUSTOM = 0x00000002u;
constexpr ULONG FNTS_OWNERDRAWPREVIEW = 0x00000004u;
constexpr ULONG FNTS_HELPBUTTON = 0x00000008u;
constexpr ULONG FNTS_APPLYBUTTON = 0x00000010u;
constexpr ULONG FNTS_RESETBUTTON = 0x00000020u;
constexpr ULONG FNTS_MODELESS = 0x00000040u;
constexpr ULONG FNTS_INITFROMFATTRS = 0x00000080u;

struct FONTDLG {
  ULONG cbSize;
  HPS hpsScreen;
  HPS hpsPrinter;
  PSZ pszTitle;
  PSZ pszPreview;
  PSZ pszPtSizeList;
  PFNWP pfnDlgProc;
  PSZ pszFamilyname;
  FIXED fxPointSize;
  ULONG fl;
  ULONG flFlags;
  ULONG flType;
  ULONG flTypeMask;
  ULONG flStyle;
  ULONG flStyleMask;
  LONG clrFore;
  LONG clrBack;
  ULONG ulUser;
  LONG lReturn;
  LONG lSRC;
  LONG lEmHeight;
  LONG lXHeight;
  LONG lExternalLeading;
  HMODULE hMod;
  FATTRS fAttrs;
  SHORT sNominalPointSize;
  USHORT usWeight;
  USHORT usWidth;
  SHORT x;
  SHORT y;
  USHORT usDlgId;
  USHORT usFamilyBufLen;
  USHORT usReserved;
};
using PFONTDLG = FONTDLG*;

// Both return the dialog's window (NULLHANDLE when it cannot be shown) once it has ended;
// the user's answer is in lReturn.
HWND WinFileDlg(HWND parent, HWND owner, PFILEDLG fileDlg);
MRESULT WinDefFileDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
HWND WinFontDlg(HWND parent, HWND owner, PFONTDLG fontDlg);
MRESULT WinDefFontDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
