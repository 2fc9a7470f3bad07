/*
 * Declares the structures, flags and calls for choosing a font and measuring text with it. A
 * presentation space comes from WinGetPS or WinGetScreenPS and must go back through WinReleasePS.
 * In between, GpiCreateLogFont ties the font described by a FATTRS to a local identifier,
 * GpiSetCharSet selects it, and GpiQueryFontMetrics and GpiQueryTextBox measure with whatever is
 * selected. GpiQueryDevice leads from the presentation space to the device context that
 * DevQueryCaps reads.
 */
#pragma once
// Presentation spaces, fonts and device capabilities: what the view measures tab texts with.

#include "platform/pm/pmwin.h"

constexpr LONG FACESIZE = 32;
using STR8 = char[8];
using PSTR8 = char*;

struct FATTRS {
  USHORT usRecordLength;
  USHORT fsSelection;
  LONG lMatch;
  // The name is zero-terminated, so at most 31 characters fit.
  CHAR szFacename[FACESIZE];
  USHORT idRegistry;
  USHORT usCodePage;
  LONG lMaxBaselineExt;
  LONG lAveCharWidth;
  USHORT fsType;
  USHORT fsFontUse;
};
using PFATTRS = FATTRS*;
// Two USHORTs, a LONG, 32 characters, two USHORTs, two LONGs and two USHORTs make 4 + 4 + 32 + 4 +
// 8 + 4 = 56 without padding. A LONG of 8 bytes would fail here.
static_assert(sizeof(FATTRS) == 56);

struct PANOSE {
  BYTE bFamilyType;
  BYTE bSerifStyle;
  BYTE bWeight;
  BYTE bProportion;
  BYTE bContrast;
  BYTE bStrokeVariation;
  BYTE bArmStyle;
  BYTE bLetterform;
  BYTE bMidline;
  BYTE bXHeight;
  BYTE fbPassedISO;
  BYTE fbFailedISO;
};
static_assert(sizeof(PANOSE) == 12);

struct FONTMETRICS {
  CHAR szFamilyname[FACESIZE];
  CHAR szFacename[FACESIZE];
  USHORT idRegistry;
  USHORT usCodePage;
  LONG lEmHeight;
  LONG lXHeight;
  LONG lMaxAscender;
  LONG lMaxDescender;
  LONG lLowerCaseAscent;
  LONG lLowerCaseDescent;
  LONG lInternalLeading;
  LONG lExternalLeading;
  LONG lAveCharWidth;
  LONG lMaxCharInc;
  LONG lEmInc;
  LONG lMaxBaselineExt;
  SHORT sCharSlope;
  SHORT sInlineDir;
  SHORT sCharRot;
  USHORT usWeightClass;
  USHORT usWidthClass;
  SHORT sXDeviceRes;
  SHORT sYDeviceRes;
  SHORT sFirstChar;
  SHORT sLastChar;
  SHORT sDefaultChar;
  SHORT sBreakChar;
  // Point sizes are in tenths of a point: 120 means 12 points.
  SHORT sNominalPointSize;
  SHORT sMinimumPointSize;
  SHORT sMaximumPointSize;
  USHORT fsType;
  USHORT fsDefn;
  USHORT fsSelection;
  USHORT fsCapabilities;
  LONG lSubscriptXSize;
  LONG lSubscriptYSize;
  LONG lSubscriptXOffset;
  LONG lSubscriptYOffset;
  LONG lSuperscriptXSize;
  LONG lSuperscriptYSize;
  LONG lSuperscriptXOffset;
  LONG lSuperscriptYOffset;
  LONG lUnderscoreSize;
  LONG lUnderscorePosition;
  LONG lStrikeoutSize;
  LONG lStrikeoutPosition;
  SHORT sKerningPairs;
  SHORT sFamilyClass;
  // Copied into FATTRS.lMatch, this asks for exactly this font instead of the nearest match.
  LONG lMatch;
  LONG FamilyNameAtom;
  LONG FaceNameAtom;
  PANOSE panose;
};
using PFONTMETRICS = FONTMETRICS*;
static_assert(sizeof(FONTMETRICS) == 228);

// FATTRS.fsSelection and FONTMETRICS.fsSelection.
constexpr USHORT FATTR_SEL_ITALIC = 0x0001;
constexpr USHORT FATTR_SEL_UNDERSCORE = 0x0002;
constexpr USHORT FATTR_SEL_OUTLINE = 0x0008;
constexpr USHORT FATTR_SEL_STRIKEOUT = 0x0010;
constexpr USHORT FATTR_SEL_BOLD = 0x0020;
constexpr USHORT FM_SEL_ITALIC = 0x0001;
constexpr USHORT FM_SEL_UNDERSCORE = 0x0002;
// The styles found in both sets have the same bits as in FATTR_SEL, but this one and 0x0040 have
// no counterpart there, so mask them out before copying fsSelection into a FATTRS.
constexpr USHORT FM_SEL_NEGATIVE = 0x0004;
constexpr USHORT FM_SEL_OUTLINE = 0x0008;
constexpr USHORT FM_SEL_STRIKEOUT = 0x0010;
constexpr USHORT FM_SEL_BOLD = 0x0020;
constexpr USHORT FM_SEL_ISO9241_TESTED = 0x0040;

// FATTRS.fsType and FONTMETRICS.fsType.
constexpr USHORT FATTR_TYPE_KERNING = 0x0004;
constexpr USHORT FATTR_TYPE_MBCS = 0x0008;
constexpr USHORT FATTR_TYPE_DBCS = 0x0010;
constexpr USHORT FATTR_TYPE_ANTIALIASED = 0x0020;
constexpr USHORT FM_TYPE_FIXED = 0x0001;
constexpr USHORT FM_TYPE_LICENSED = 0x0002;
constexpr USHORT FM_TYPE_KERNING = 0x0004;

// FATTRS.fsFontUse.
constexpr USHORT FATTR_FONTUSE_NOMIX = 0x0002;
constexpr USHORT FATTR_FONTUSE_OUTLINE = 0x0004;
constexpr USHORT FATTR_FONTUSE_TRANSFORMABLE = 0x0008;

// FONTMETRICS.fsDefn.
constexpr USHORT FM_DEFN_OUTLINE = 0x0001;
constexpr USHORT FM_DEFN_IFI = 0x0002;
constexpr USHORT FM_DEFN_WIN = 0x0004;
constexpr USHORT FM_DEFN_GENERIC = 0x8000;

// PANOSE.fbFailedISO: the display configurations on which the font failed the ISO 9241 test.
constexpr BYTE FM_ISO_9518_640 = 0x01;
constexpr BYTE FM_ISO_9515_640 = 0x02;
constexpr BYTE FM_ISO_9515_1024 = 0x04;
constexpr BYTE FM_ISO_9517_640 = 0x08;
constexpr BYTE FM_ISO_9517_1024 = 0x10;

constexpr LONG LCID_DEFAULT = 0;
// Results of GpiCreateLogFont: FONT_MATCH when the wanted font was found, FONT_DEFAULT when the
// default font stands in for it, GPI_ERROR on failure. A nonzero result therefore does not prove
// that the wanted font is in use.
constexpr LONG FONT_DEFAULT = 1;
constexpr LONG FONT_MATCH = 2;
constexpr LONG GPI_ERROR = 0;

// Indexes into the points that GpiQueryTextBox fills, with TXTBOX_COUNT as the size for the whole
// array. TXTBOX_CONCAT is the point where text that follows would start.
constexpr LONG TXTBOX_TOPLEFT = 0;
constexpr LONG TXTBOX_BOTTOMLEFT = 1;
constexpr LONG TXTBOX_TOPRIGHT = 2;
constexpr LONG TXTBOX_BOTTOMRIGHT = 3;
constexpr LONG TXTBOX_CONCAT = 4;
constexpr LONG TXTBOX_COUNT = 5;

constexpr LONG CAPS_WIDTH = 3;
constexpr LONG CAPS_HEIGHT = 4;
constexpr LONG CAPS_HORIZONTAL_RESOLUTION = 8;
constexpr LONG CAPS_VERTICAL_RESOLUTION = 9;
constexpr LONG CAPS_HORIZONTAL_FONT_RES = 37;
constexpr LONG CAPS_VERTICAL_FONT_RES = 38;

HPS WinGetPS(HWND hwnd);
HPS WinGetScreenPS(HWND desktop);
BOOL WinReleasePS(HPS hps);
BOOL GpiQueryFontMetrics(HPS hps, LONG cbMetrics, PFONTMETRICS metrics);
BOOL GpiQueryTextBox(HPS hps, LONG cch, PCSZ text, LONG count, PPOINTL points);
LONG GpiCreateLogFont(HPS hps, PCSZ name, LONG lcid, PFATTRS attrs);
BOOL GpiSetCharSet(HPS hps, LONG lcid);
// A set that is still selected cannot be deleted; select LCID_DEFAULT first.
BOOL GpiDeleteSetId(HPS hps, LONG lcid);
HDC GpiQueryDevice(HPS hps);
// Fills values with count consecutive capabilities from start on: CAPS_WIDTH with a count of 2
// reads width and height, as their indexes are 3 and 4.
BOOL DevQueryCaps(HDC hdc, LONG start, LONG count, PLONG values);
