#include "platform/qt/fontmapper.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/qt/cp437.h"

namespace pm::qt {

namespace {

void CopyName(char (&to)[FACESIZE], const QString& name) {
  QByteArray bytes = name.toLatin1();
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), FACESIZE - 1);
  std::memcpy(to, bytes.constData(), n);
  to[n] = '\0';
}

SHORT ToShort(double value) {
  return static_cast<SHORT>(std::clamp(std::lround(value), -32768L, 32767L));
}

constexpr BYTE kAllIsoConfigurations =
    FM_ISO_9518_640 | FM_ISO_9515_640 | FM_ISO_9515_1024 | FM_ISO_9517_640 | FM_ISO_9517_1024;

// The display configurations on which a font fails ISO 9241-3's least character height: its
// capital letters must subtend 16 minutes of arc at the least design viewing distance, 400 mm.
// A desktop font's size on the screen is its point size at the screen's logical resolution (the
// desktop scales that resolution to the screen), so the capitals' height in pels and that
// resolution give their height in millimetres. There is one screen to judge, not the five
// configurations the records name: a font passes or fails on all of them alike.
BYTE FailedIsoConfigurations(double capHeightPels, double dpi) {
  constexpr double kViewingDistanceMm = 400.0;
  constexpr double kLeastArcMinutes = 16.0;
  constexpr double kArcMinutesPerRadian = 60.0 * 180.0 / std::numbers::pi;
  if (dpi <= 0) return kAllIsoConfigurations;
  const double heightMm = capHeightPels * 25.4 / dpi;
  const double arcMinutes = std::atan(heightMm / kViewingDistanceMm) * kArcMinutesPerRadian;
  return arcMinutes >= kLeastArcMinutes ? 0 : kAllIsoConfigurations;
}

}  // namespace

bool IsOutlineFont(const QFont& font) {
  const QFontInfo info(font);
  return QFontDatabase::isSmoothlyScalable(info.family(), info.styleName());
}

QString FamilyForFace(const std::string& face) {
  std::string lower;
  for (char c : face)
    lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
  if (lower.empty() || lower == "system proportional" || lower == "warpsans" ||
      lower == "workplace sans")
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  if (lower == "helv" || lower == "helvetica") return QStringLiteral("Helvetica");
  if (lower == "tms rmn" || lower == "times new roman" || lower == "times new roman mt 30")
    return QStringLiteral("Times");
  if (lower == "courier" || lower == "system monospaced" || lower == "system vio")
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  return QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
}

FontMapper& FontMapper::instance() {
  static FontMapper mapper;
  return mapper;
}

std::string FontMapper::keyOf(const FontRequest& r) {
  return r.face + '|' + std::to_string(r.pointSize) + '|' + std::to_string(r.heightPels) + '|' +
         std::to_string(r.widthPels) + '|' + (r.bold ? 'b' : '-') + (r.italic ? 'i' : '-') +
         (r.outline ? 'o' : '-');
}

QFont FontMapper::makeFont(const FontRequest& r) {
  QFont font(FamilyForFace(r.face));
  if (r.pointSize > 0) {
    font.setPointSize(static_cast<int>(r.pointSize));
  } else if (r.heightPels > 0) {
    // An outline font is asked for by its em in pels; another font's pel size names its whole
    // line, of which the em is about four fifths.
    LONG em = r.outline ? r.heightPels : r.heightPels * 4 / 5;
    font.setPixelSize(std::max(1, static_cast<int>(em)));
  } else {
    font.setPointSize(10);
  }
  font.setBold(r.bold);
  font.setItalic(r.italic);
  // Nothing else is set: a font that comes out as the desktop's (the notes' and the notebook's by
  // default) is then drawn by the font engine the widgets already have, not a second one loaded
  // for it. Whether glyphs are smoothed is the desktop's choice.
  return font;
}

QFont FontMapper::fontFor(const FontRequest& request) {
  std::lock_guard lock(mutex_);
  std::string key = keyOf(request);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) it = fonts_.emplace(key, makeFont(request)).first;
  return it->second;
}

FONTMETRICS FontMapper::metricsFor(const FontRequest& request) {
  const std::string key = keyOf(request);
  {
    std::lock_guard lock(mutex_);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  }
  FONTMETRICS m = measure(request);
  std::lock_guard lock(mutex_);
  metrics_.emplace(key, m);
  return m;
}

FONTMETRICS FontMapper::measure(const FontRequest& request) {
  QFont font = fontFor(request);
  QFontMetricsF fm(font);
  QFontInfo info(font);
  FONTMETRICS m{};
  CopyName(m.szFamilyname, info.family());
  CopyName(m.szFacename,
           request.face.empty() ? info.family() : QString::fromStdString(request.face));
  m.usCodePage = 437;
  LONG ascent = std::lround(fm.ascent());
  LONG descent = std::lround(fm.descent());
  m.lMaxAscender = ascent;
  m.lMaxDescender = descent;
  m.lMaxBaselineExt = ascent + descent;
  double dpi = fm.fontDpi();
  double em = info.pointSizeF() > 0 ? info.pointSizeF() * dpi / 72.0 : info.pixelSize();
  m.lEmHeight = std::lround(em);
  m.lInternalLeading = std::max<LONG>(0, m.lMaxBaselineExt - m.lEmHeight);
  m.lExternalLeading = std::max<LONG>(0, std::lround(fm.leading()));
  m.lXHeight = std::lround(fm.xHeight());
  m.lLowerCaseAscent = m.lXHeight;
  m.lLowerCaseDescent = descent;
  m.lAveCharWidth = std::lround(fm.averageCharWidth());
  m.lMaxCharInc = std::lround(fm.maxWidth());
  m.lEmInc = std::lround(fm.horizontalAdvance(QLatin1Char('M')));
  m.usWeightClass = static_cast<USHORT>(std::clamp(info.weight() / 100, 1, 9));
  m.usWidthClass = 5;
  m.sXDeviceRes = ToShort(dpi);
  m.sYDeviceRes = ToShort(dpi);
  m.sFirstChar = 1;
  m.sLastChar = 254;
  m.sDefaultChar = 31;
  m.sBreakChar = 31;
  m.sNominalPointSize = ToShort(info.pointSizeF() * 10);
  m.sMinimumPointSize = 10;
  m.sMaximumPointSize = 7200;
  m.fsType = info.fixedPitch() ? FM_TYPE_FIXED : 0;
  m.fsDefn = IsOutlineFont(font) ? FM_DEFN_OUTLINE : 0;
  // Every font is judged against ISO 9241's character height on this screen.
  m.fsSelection = static_cast<USHORT>((info.bold() ? FM_SEL_BOLD : 0) |
                                      (info.italic() ? FM_SEL_ITALIC : 0) | FM_SEL_ISO9241_TESTED);
  m.panose.fbFailedISO = FailedIsoConfigurations(fm.capHeight(), dpi);
  m.panose.fbPassedISO = static_cast<BYTE>(kAllIsoConfigurations & ~m.panose.fbFailedISO);
  m.lUnderscoreSize = std::max<LONG>(1, std::lround(fm.lineWidth()));
  m.lUnderscorePosition = std::lround(fm.underlinePos());
  m.lStrikeoutSize = m.lUnderscoreSize;
  m.lStrikeoutPosition = std::lround(fm.strikeOutPos());
  m.lMatch = 1;
  return m;
}

LONG FontMapper::textWidth(const FontRequest& request, std::string_view cp437Text) {
  QFontMetricsF fm(fontFor(request));
  return std::lround(fm.horizontalAdvance(Cp437::instance().toUnicode(cp437Text)));
}

FontRequest FontMapper::requestFor(const QFont& font) {
  FontRequest r;
  r.face = font.family().toStdString();
  r.pointSize = font.pointSize() > 0 ? font.pointSize() : 10;
  r.bold = font.bold();
  r.italic = font.italic();
  r.outline = true;
  return r;
}

}  // namespace pm::qt
