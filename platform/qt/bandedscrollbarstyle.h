#pragma once
// The desktop's style, with tall scroll bars drawn in bands. Qt's raster engine blends a fill of
// more rows than about 96 on a pool of threads, and the gradient of an always-shown scroll bar (the
// notes') is the only such fill a window of this program draws: the pool's threads started, with
// their stacks and heaps, just to draw it at start-up. A band of 64 device rows is blended on the
// UI thread. Each band is drawn whole into an image of its own, not through a clip, since the style
// sets clips of its own; the bands then show the scroll bar pixel for pixel as the style draws it.

#include <QProxyStyle>

namespace pm::qt {

class BandedScrollBarStyle : public QProxyStyle {
 public:
  // Draws as `base` does; it takes `base` over.
  explicit BandedScrollBarStyle(QStyle* base);

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
};

// Makes the application's style (the desktop's, or the one Qt was told to use) draw tall scroll
// bars in bands.
void UseBandedScrollBars();

}  // namespace pm::qt
