#include "platform/qt/pmcolors.h"

#include "platform/pm/gpi/colors.h"

namespace pm::qt {

std::optional<QColor> ColorFromIndex(LONG index) {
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

}  // namespace pm::qt
