/*
 * Converts dialog units to pels with the current driver's character cell; at 8 x 16, 10 units
 * become 20 pels either way.
 */
#include "platform/pm/dialogunits.h"

#include "platform/driver/driver.h"

namespace pm {

namespace {

struct Cell {
  LONG cx;
  LONG cy;
};

Cell CurrentCell() {
  Cell cell{8, 16};
  CurrentDriver().dialogCharCell(cell.cx, cell.cy);
  return cell;
}

}  // namespace

LONG DialogUnitsToPelsX(LONG units) {
  return units * CurrentCell().cx / 4;
}
LONG DialogUnitsToPelsY(LONG units) {
  return units * CurrentCell().cy / 8;
}

}  // namespace pm
