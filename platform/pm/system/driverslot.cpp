#include "platform/driver/driver.h"

#include <atomic>

#include "platform/pm/system/idledriver.h"

namespace pm {

namespace {

// Drivers live until the process ends: threads and exit routines may still reach them.
std::atomic<Driver*> gDriver{nullptr};

Driver* DefaultDriver() {
  static Driver* driver = new IdleDriver;
  return driver;
}

}  // namespace

void SetDriver(std::unique_ptr<Driver> driver) {
  gDriver.store(driver ? driver.release() : nullptr);
}

Driver& CurrentDriver() {
  Driver* driver = gDriver.load();
  return driver ? *driver : *DefaultDriver();
}

}  // namespace pm
