/*
 * Paints a scroll bar of 96 or more device rows as a stack of image strips, and leaves other
 * controls, shorter bars and fractional scales to the base style. UseBandedScrollBars wraps a
 * fresh instance of the current style, and Qt then calls drawComplexControl whenever such a
 * control is painted.
 */
#include "platform/qt/bandedscrollbarstyle.h"

#include <QApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace pm::qt {

namespace {

// The raster engine blends a fill on its threads from 96 rows; a band stays below that.
constexpr int kBandRows = 64;
constexpr int kThreadedRows = 96;

}  // namespace

BandedScrollBarStyle::BandedScrollBarStyle(QStyle* base) : QProxyStyle(base) {}

void BandedScrollBarStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex* option, QPainter* painter,
                                              const QWidget* widget) const {
  const QRect whole = option->rect;
  const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
  // At a fractional ratio the bands' edges would fall between device pixels.
  if (control != CC_ScrollBar || whole.height() * ratio < kThreadedRows ||
      ratio != std::floor(ratio)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // Rows are logical here: at ratio 2 a band has 32 of them, 64 on the device, and a bar 100 high
  // is drawn as 32, 32, 32 and 4.
  const int rows = std::max(1, static_cast<int>(kBandRows / ratio));
  for (int top = whole.top(); top <= whole.bottom(); top += rows) {
    const QSize size(whole.width(), std::min(rows, whole.bottom() + 1 - top));
    QImage band(size * ratio, QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(ratio);
    band.fill(Qt::transparent);
    QPainter bandPainter(&band);
    bandPainter.setRenderHints(painter->renderHints());
    // The style draws the entire bar each time; the shift puts this band's rows at the image's
    // origin and the image's edges cut off the rest.
    bandPainter.translate(-whole.left(), -top);
    QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
    bandPainter.end();
    painter->drawImage(QPoint(whole.left(), top), band);
  }
}

void UseBandedScrollBars() {
  QStyle* current = QApplication::style();
  // The current style cannot serve as the base, since setStyle deletes the style it replaces.
  QStyle* base = QStyleFactory::create(current->name());
  if (base == nullptr) return;
  QApplication::setStyle(new BandedScrollBarStyle(base));  // the application owns its style
}

}  // namespace pm::qt
