#pragma once
// Dialog units to pels, from the driver's dialog font cell (4 units across and 8 units up a
// cell, Driver::dialogCharCell). The null driver's 8 x 16 cell makes every unit 2 pels in both
// directions.

#include "platform/pm/pmwin.h"

namespace pm {

LONG DialogUnitsToPelsX(LONG units);
LONG DialogUnitsToPelsY(LONG units);

}  // namespace pm
