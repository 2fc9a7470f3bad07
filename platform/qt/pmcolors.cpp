/*
 * Turns the core's colour values into Qt colours, with nullopt leaving the fallback to the caller.
 * ApplyBackgroundColor() builds on PresParamColor() and leaves the widget's palette alone when no
 * background is set.
 */
#include "platform/qt/pmcolors.h"

#include <QPalette>
#include <QWidget>

#include "platform/pm/gpi/colors.h"

namespace pm::qt {

std::optional<QColor> ColorFromIndex(LONG index) {
  // CLR_WHITE and CLR_BLACK are accepted by name, whether or not they lie between 0 and
  // CLR_PALEGRAY.
  if (index != CLR_WHITE && index != CLR_BLACK && (index < 0 || index > CLR_PALEGRAY))
    return std::nullopt;
  return QColor(static_cast<QRgb>(RgbFromColorIndex(index) & 0xFFFFFFu));
}

std::optional<QColor> PresParamColor(HWND hwnd, ULONG rgbId, ULONG indexId) {
  // The window system hands an index parameter over as its RGB value.
  LONG value = 0;
  ULONG found = 0;
  if (WinQueryPresParam(hwnd, rgbId, indexId, &found, sizeof(value), &value, QPF_ID2COLORINDEX) ==
      0)
    return std::nullopt;
  return QColor(static_cast<QRgb>(static_cast<ULONG>(value) & 0xFFFFFFu));
}

void ApplyBackgroundColor(QWidget& widget, HWND hwnd) {
  const auto background = PresParamColor(hwnd, PP_BACKGROUNDCOLOR, PP_BACKGROUNDCOLORINDEX);
  if (!background) return;
  // With no foreground set, a background of lightness 200 gets black text and one of 100 gets
  // white.
  const QColor text = PresParamColor(hwnd, PP_FOREGROUNDCOLOR, PP_FOREGROUNDCOLORINDEX)
                          .value_or(background->lightness() >= 128 ? Qt::black : Qt::white);
  QPalette palette = widget.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Window, *background);
    palette.setColor(group, QPalette::WindowText, text);
  }
  // Disabled text keeps the colour it had; only its background changes.
  palette.setColor(QPalette::Disabled, QPalette::Window, *background);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace pm::qt
