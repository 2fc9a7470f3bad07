/*
 * Puts the driver's measuring calls behind one process-wide mutex, which each wrapper holds until
 * the driver has returned its result.
 */
#include "platform/pm/gpi/measure.h"

#include <mutex>

#include "platform/driver/driver.h"

namespace pm {

namespace {

// The mutex is not recursive: a driver that called back into these functions on the same thread
// would lock it twice.
std::mutex& MeasureMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

FONTMETRICS MeasureFont(const FontRequest& font) {
  std::lock_guard lock(MeasureMutex());
  return CurrentDriver().fontMetrics(font);
}

LONG MeasureTextWidth(const FontRequest& font, std::string_view text) {
  std::lock_guard lock(MeasureMutex());
  return CurrentDriver().textWidth(font, text);
}

void MeasureFontResolution(LONG& horizontal, LONG& vertical) {
  std::lock_guard lock(MeasureMutex());
  CurrentDriver().fontResolution(horizontal, vertical);
}

LONG MeasureSystemValue(LONG index) {
  std::lock_guard lock(MeasureMutex());
  return CurrentDriver().systemValue(index);
}

}  // namespace pm

// The null driver's system values are in gpi/nullmetrics.h.
LONG WinQuerySysValue(HWND desktop, LONG index) {
  if (desktop != HWND_DESKTOP && desktop != NULLHANDLE) return 0;
  return pm::MeasureSystemValue(index);
}
