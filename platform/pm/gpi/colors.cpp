#include "platform/pm/gpi/colors.h"

namespace pm {

ULONG RgbFromColorIndex(LONG index) {
  static constexpr ULONG kTable[] = {
      0xFFFFFF,  // CLR_BACKGROUND
      0x0000FF,  // CLR_BLUE
      0xFF0000,  // CLR_RED
      0xFF00FF,  // CLR_PINK
      0x00FF00,  // CLR_GREEN
      0x00FFFF,  // CLR_CYAN
      0xFFFF00,  // CLR_YELLOW
      0x000000,  // CLR_NEUTRAL
      0x808080,  // CLR_DARKGRAY
      0x000080,  // CLR_DARKBLUE
      0x800000,  // CLR_DARKRED
      0x800080,  // CLR_DARKPINK
      0x008000,  // CLR_DARKGREEN
      0x008080,  // CLR_DARKCYAN
      0x808000,  // CLR_BROWN
      0xCCCCCC,  // CLR_PALEGRAY
  };
  if (index == CLR_BLACK) return 0x000000;
  if (index == CLR_WHITE || index == CLR_DEFAULT) return 0xFFFFFF;
  if (index >= 0 && index < static_cast<LONG>(sizeof kTable / sizeof kTable[0])) {
    return kTable[index];
  }
  return 0xFFFFFF;
}

}  // namespace pm
