#include "platform/qt/fontattrs.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/pm/gpi/font.h"
#include "platform/qt/fontmapper.h"

namespace pm::qt {

namespace {

// The family's style with the font's slant and the nearest weight, by the name the font dialog
// lists it under: styles have names of their own (DejaVu Sans calls its regular style "Book"),
// and a name the dialog does not know makes it pick its first style, which may be oblique.
// Among equal weights the style the font matcher chose wins (a family's regular width).
QString StyleOfWeightAndSlant(const QString& family, const QFont& font) {
  const QString matched = QFontInfo(font).styleName();
  QString best;
  int bestDistance = INT_MAX;
  for (const QString& style : QFontDatabase::styles(family)) {
    const QFont candidate = QFontDatabase::font(family, style, font.pointSize());
    if ((candidate.style() != QFont::StyleNormal) != font.italic()) continue;
    const int distance = 2 * std::abs(candidate.weight() - font.weight()) + (style != matched);
    if (distance < bestDistance) {
      best = style;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

FontChoice ChoiceForFont(const QFont& font) {
  FontChoice choice{};
  FATTRS& a = choice.attrs;
  a.usRecordLength = sizeof(FATTRS);
  a.fsSelection = static_cast<USHORT>(
      (font.bold() ? FATTR_SEL_BOLD : 0) | (font.italic() ? FATTR_SEL_ITALIC : 0) |
      (font.underline() ? FATTR_SEL_UNDERSCORE : 0) | (font.strikeOut() ? FATTR_SEL_STRIKEOUT : 0));
  QByteArray face = font.family().toLatin1();
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(face.size()), FACESIZE - 1);
  std::memcpy(a.szFacename, face.constData(), n);
  a.szFacename[n] = '\0';
  a.usCodePage = 437;
  // An outline font is asked for by face and point size, with no pel sizes; a bitmap font by
  // the pel sizes of the size chosen.
  if (IsOutlineFont(font)) {
    a.fsFontUse = FATTR_FONTUSE_OUTLINE;
  } else {
    const QFontMetrics metrics(font);
    a.lMaxBaselineExt = metrics.height();
    a.lAveCharWidth = metrics.averageCharWidth();
  }
  double points = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
  choice.pointSize = static_cast<FIXED>(std::lround(points * 65536.0));
  choice.family = std::string(a.szFacename);
  return choice;
}

QFont FontFromDialogRequest(const FontDialog& request) {
  FontRequest r = FontRequestFromAttrs(request.attrs());
  if (r.face.empty()) r.face = request.family();
  if (request.pointSize() > 0) {
    r.pointSize = request.pointSize() >> 16;
    r.heightPels = 0;
  }
  QFont font = FontMapper::instance().fontFor(r);
  if (request.pointSize() > 0) font.setPointSizeF(request.pointSize() / 65536.0);
  // The dialog lists real families only: an alias ("Sans Serif", "Helvetica") opens it on the
  // family the alias stands for.
  font.setFamily(QFontInfo(font).family());
  font.setStyleName(StyleOfWeightAndSlant(font.family(), font));
  return font;
}

}  // namespace pm::qt
