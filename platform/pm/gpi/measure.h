#pragma once
// Font measurement through the driver, one call at a time whatever the thread.

#include <string_view>

#include "platform/pm/gpi/font.h"

namespace pm {

FONTMETRICS MeasureFont(const FontRequest& font);
LONG MeasureTextWidth(const FontRequest& font, std::string_view text);
void MeasureFontResolution(LONG& horizontal, LONG& vertical);
LONG MeasureSystemValue(LONG index);

}  // namespace pm
