// System values come from the driver (the null driver's are in gpi/nullmetrics.h).

#include "platform/pm/gpi/measure.h"

LONG WinQuerySysValue(HWND desktop, LONG index) {
  if (desktop != HWND_DESKTOP && desktop != NULLHANDLE) return 0;
  return pm::MeasureSystemValue(index);
}
