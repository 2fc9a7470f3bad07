#pragma once
// The fixed metrics the window system reports when the driver measures nothing itself (the
// null driver, and every driver's default). For a font of P whole points:
//   P is the request's point size; else, for a font given by pel height h, (h * 72 + 48) / 96
//   (h at 96 dpi rounded to whole points); else kNullDefaultPoints, 10. At least 1.
//   every character advances max(1, P * 7 / 10) pels (10 points: 7 pels; 12 points: 8);
//   lEmHeight = P * 96 / 72 (10 points: 13), lMaxBaselineExt = lEmHeight + 3 (10 points: 16),
//   lMaxDescender = lMaxBaselineExt / 4, lMaxAscender = lMaxBaselineExt - lMaxDescender,
//   lInternalLeading = 3, lExternalLeading = 0, lXHeight = lEmHeight / 2;
//   lAveCharWidth = lMaxCharInc = lEmInc = the advance; fsType FM_TYPE_FIXED;
//   fsDefn FM_DEFN_OUTLINE; resolutions 96 by 96; sNominalPointSize = P * 10 (decipoints);
//   usWeightClass 7 when bold, else 5; usWidthClass 5; usCodePage 437;
//   szFamilyname = szFacename = the face, "System Proportional" when none is given;
//   fsSelection has FM_SEL_BOLD, FM_SEL_ITALIC as asked, and FM_SEL_ISO9241_TESTED only for a
//   face given to SetNullFontIsoInfo, whose panose.fbFailedISO it reports (the passed flags
//   being the other four of the five configurations). No other face is ISO 9241 tested, and
//   then fbFailedISO and fbPassedISO are 0: no font on this platform carries that information.
// System values: SV_CXMINMAXBUTTON 24, SV_CYMINMAXBUTTON 20, SV_DESKTOPFONTPOINTS 10, the screen's
// size from the driver's frame metrics (driver.h: 1024 by 768), every other value 0. Font
// resolution 96 by 96 dots per inch.

#include <string_view>

#include "platform/pm/gpi/font.h"

namespace pm {

inline constexpr const char* kNullDefaultFace = "System Proportional";
inline constexpr LONG kNullFontResolution = 96;
inline constexpr LONG kNullDefaultPoints = 10;

FONTMETRICS NullFontMetrics(const FontRequest& font);
LONG NullTextWidth(const FontRequest& font, std::string_view text);
LONG NullSystemValue(LONG index);

// Makes the face report FM_SEL_ISO9241_TESTED with these failed configurations (FM_ISO_*).
// Thread-safe; for tests of a font's ISO 9241 compliance.
void SetNullFontIsoInfo(std::string_view face, BYTE failedIso);
void ClearNullFontIsoInfo();

}  // namespace pm
