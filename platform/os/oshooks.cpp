/*
 * Keeps one process-wide hooks pointer, set and read atomically and not owned.
 */
#include "platform/os/oshooks.h"

#include <atomic>

namespace os {

namespace {
std::atomic<Hooks*> gHooks{nullptr};
}

void SetHooks(Hooks* hooks) {
  gHooks.store(hooks);
}
Hooks* CurrentHooks() {
  return gHooks.load();
}

}  // namespace os
