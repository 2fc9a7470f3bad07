/*
 * Computes font metrics by arithmetic from the request, without a real font. A request is reduced
 * to whole points and the points give a fixed character advance; metrics and text width both build
 * on these two, so they agree with each other. The shared state is a mutex-guarded table of ISO
 * results by face, which the setters change and NullFontMetrics reads.
 */
#include "platform/pm/gpi/nullmetrics.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace pm {

namespace {

// Masks the flags callers store, and gives the passed set as what is left after the failed ones.
constexpr BYTE kAllIsoConfigurations =
    FM_ISO_9518_640 | FM_ISO_9515_640 | FM_ISO_9515_1024 | FM_ISO_9517_640 | FM_ISO_9517_1024;

struct IsoTable {
  std::mutex mutex;
  std::map<std::string, BYTE> failed;
};

IsoTable& Iso() {
  static IsoTable table;
  return table;
}

// Adding 48, half the divisor, rounds to nearest: a height of 13 pels gives 984 / 96 = 10 points.
// widthPels plays no part.
LONG PointsOf(const FontRequest& font) {
  LONG points = kNullDefaultPoints;
  if (font.pointSize > 0)
    points = font.pointSize;
  else if (font.heightPels > 0)
    points = (font.heightPels * 72 + 48) / 96;
  return std::max<LONG>(1, points);
}

LONG AdvanceOf(LONG points) {
  // The floor of 1 matters at 1 point, where 7 / 10 truncates to 0.
  return std::max<LONG>(1, points * 7 / 10);
}

// Clearing the whole field and copying at most FACESIZE - 1 bytes keeps the name terminated
// however long it is.
void CopyName(char (&field)[FACESIZE], const std::string& name) {
  std::memset(field, 0, sizeof field);
  std::memcpy(field, name.data(), std::min<size_t>(name.size(), FACESIZE - 1));
}

}  // namespace

FONTMETRICS NullFontMetrics(const FontRequest& font) {
  FONTMETRICS m{};
  std::string face = font.face.empty() ? kNullDefaultFace : font.face;
  CopyName(m.szFamilyname, face);
  CopyName(m.szFacename, face);
  LONG points = PointsOf(font);
  LONG advance = AdvanceOf(points);
  m.usCodePage = 437;
  m.lEmHeight = points * 96 / 72;
  m.lXHeight = m.lEmHeight / 2;
  m.lMaxBaselineExt = m.lEmHeight + 3;
  m.lMaxDescender = m.lMaxBaselineExt / 4;
  // Taking the remainder keeps ascender plus descender equal to the extent despite truncation: 12
  // points give an extent of 19, split into 15 and 4.
  m.lMaxAscender = m.lMaxBaselineExt - m.lMaxDescender;
  m.lLowerCaseAscent = m.lXHeight;
  m.lLowerCaseDescent = m.lMaxDescender;
  m.lInternalLeading = 3;
  m.lExternalLeading = 0;
  m.lAveCharWidth = advance;
  m.lMaxCharInc = advance;
  m.lEmInc = advance;
  m.usWeightClass = font.bold ? 7 : 5;
  m.usWidthClass = 5;
  m.sXDeviceRes = static_cast<SHORT>(kNullFontResolution);
  m.sYDeviceRes = static_cast<SHORT>(kNullFontResolution);
  m.sFirstChar = 1;
  m.sLastChar = 254;
  m.sDefaultChar = 31;
  m.sBreakChar = 31;
  m.sNominalPointSize = static_cast<SHORT>(points * 10);
  m.sMinimumPointSize = m.sNominalPointSize;
  m.sMaximumPointSize = m.sNominalPointSize;
  m.fsType = FM_TYPE_FIXED;
  m.fsDefn = FM_DEFN_OUTLINE;
  m.fsSelection =
      static_cast<USHORT>((font.bold ? FM_SEL_BOLD : 0) | (font.italic ? FM_SEL_ITALIC : 0));
  m.lUnderscoreSize = 1;
  m.lUnderscorePosition = 2;
  m.lStrikeoutSize = 1;
  m.lStrikeoutPosition = m.lXHeight;
  {
    IsoTable& iso = Iso();
    std::lock_guard lock(iso.mutex);
    // Looked up by the full face name, not the possibly shortened field; an empty request is
    // looked up under the default face.
    if (auto it = iso.failed.find(face); it != iso.failed.end()) {
      m.fsSelection |= FM_SEL_ISO9241_TESTED;
      m.panose.fbFailedISO = it->second;
      m.panose.fbPassedISO = static_cast<BYTE>(kAllIsoConfigurations & ~it->second);
    }
  }
  return m;
}

LONG NullTextWidth(const FontRequest& font, std::string_view text) {
  // Counts bytes, so a two-byte character advances twice.
  return AdvanceOf(PointsOf(font)) * static_cast<LONG>(text.size());
}

LONG NullSystemValue(LONG index) {
  switch (index) {
    case SV_CXMINMAXBUTTON:
      return 24;
    case SV_CYMINMAXBUTTON:
      return 20;
    case SV_DESKTOPFONTPOINTS:
      return kNullDefaultPoints;
    default:
      return 0;
  }
}

void SetNullFontIsoInfo(std::string_view face, BYTE failedIso) {
  IsoTable& iso = Iso();
  std::lock_guard lock(iso.mutex);
  iso.failed[std::string(face)] = static_cast<BYTE>(failedIso & kAllIsoConfigurations);
}

void ClearNullFontIsoInfo() {
  IsoTable& iso = Iso();
  std::lock_guard lock(iso.mutex);
  iso.failed.clear();
}

}  // namespace pm
