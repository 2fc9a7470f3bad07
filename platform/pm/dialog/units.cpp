#include "platform/pm/dialog/units.h"

#include "platform/driver/driver.h"
#include "platform/pm/input/inputqueue.h"

namespace pm {

namespace {

struct Cell {
  LONG cx;
  LONG cy;
};

// Drivers are asked on the UI thread only; dialogs of other threads use the null driver's cell.
Cell CurrentCell() {
  Cell cell{8, 16};
  if (IsUiThread()) CurrentDriver().dialogCharCell(cell.cx, cell.cy);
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
