/*
 * Takes the place of a real display: it accepts or refuses the connection as told, and appends
 * beeps, alarms and pop-up menus to lists that are read back as copies. One mutex guards the lists
 * and the refusal reason, while the font size is atomic and needs no lock.
 */
#include "platform/null/nulldriver.h"

#include <memory>

namespace pm {

bool NullDriver::connect(std::string& error) {
  std::lock_guard lock(mutex_);
  // An empty reason means accept, so refuseConnection("") lets connections through again.
  if (refusal_.empty()) return true;
  error = refusal_;
  return false;
}

void NullDriver::refuseConnection(std::string reason) {
  std::lock_guard lock(mutex_);
  refusal_ = std::move(reason);
}

LONG NullDriver::systemValue(LONG index) {
  // Zero or a negative size falls through to the base driver's value.
  if (index == SV_DESKTOPFONTPOINTS && desktopFontPoints_ > 0) return desktopFontPoints_;
  return IdleDriver::systemValue(index);
}

void NullDriver::setDesktopFontPoints(LONG points) {
  desktopFontPoints_ = points;
}

void NullDriver::popupMenu(HWND menu) {
  std::lock_guard lock(mutex_);
  popups_.push_back(menu);
}

void NullDriver::beep(ULONG frequency, ULONG durationMs) {
  std::lock_guard lock(mutex_);
  beeps_.push_back(Beep{frequency, durationMs});
}

void NullDriver::alarm(ULONG style) {
  std::lock_guard lock(mutex_);
  alarms_.push_back(style);
}

std::vector<NullDriver::Beep> NullDriver::beeps() const {
  std::lock_guard lock(mutex_);
  return beeps_;
}

std::vector<ULONG> NullDriver::alarms() const {
  std::lock_guard lock(mutex_);
  return alarms_;
}

std::vector<HWND> NullDriver::popups() const {
  std::lock_guard lock(mutex_);
  return popups_;
}

NullDriver& InstallNullDriver() {
  auto driver = std::make_unique<NullDriver>();
  // The reference is taken before the move empties the pointer.
  NullDriver& ref = *driver;
  SetDriver(std::move(driver));
  return ref;
}

}  // namespace pm
