#pragma once
// The default colour table: the CLR_* indices and their usual RGB values (0xRRGGBB).

#include "platform/pm/pmwin.h"

namespace pm {

// CLR_WHITE for an index outside the table.
ULONG RgbFromColorIndex(LONG index);

}  // namespace pm
