#include "platform/qt/pmcolors.h"

#include <array>

namespace pm::qt {

std::optional<QColor> ColorFromIndex(LONG index) {
  static constexpr std::array<QRgb, 16> kTable{
      0xFFFFFF,  // CLR_BACKGROUND
      0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00,
      0x000000,  // CLR_NEUTRAL
      0x808080, 0x000080, 0x800000, 0x800080, 0x008000, 0x008080, 0x808000,
      0xCCCCCC,  // CLR_PALEGRAY
  };
  if (index == CLR_WHITE) return QColor(Qt::white);
  if (index == CLR_BLACK) return QColor(Qt::black);
  if (index >= 0 && index < static_cast<LONG>(kTable.size()))
    return QColor(kTable[static_cast<std::size_t>(index)]);
  return std::nullopt;
}

std::optional<QColor> PresParamColor(HWND hwnd, ULONG rgbId, ULONG indexId) {
  ULONG found = 0;
  LONG value = 0;
  ULONG got =
      WinQueryPresParam(hwnd, rgbId, indexId, &found, sizeof(value), &value, QPF_ID2COLORINDEX);
  if (got == 0) return std::nullopt;
  if (found == indexId) return ColorFromIndex(value);
  return QColor(static_cast<QRgb>(static_cast<ULONG>(value) & 0xFFFFFFu));
}

}  // namespace pm::qt
