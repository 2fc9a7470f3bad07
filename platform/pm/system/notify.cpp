/*
 * Records changes of existing windows under the lock, with the life-cycle bits masked out.
 */
#include "platform/pm/system/notify.h"

#include "platform/pm/system/system.h"

namespace pm {

void NotifyChanged(HWND hwnd, unsigned changes) {
  Lock lock(Sys().mutex);
  if (Sys().find(hwnd)) Sys().notify(hwnd, changes & ~(kCreated | kDestroyed));
}

}  // namespace pm
