/*
 * Appends user actions to a shared list under the system mutex; an action posted before the UI
 * queue exists simply waits there.
 */
#include "platform/pm/input/inputqueue.h"

#include <thread>

#include "platform/pm/system/system.h"

namespace pm {

void PostInput(std::function<void()> action) {
  Lock lock(Sys().mutex);
  Sys().inputs.push_back(std::move(action));
  if (MessageQueue* ui = Sys().uiQueue()) Sys().wakeQueue(*ui);
  Sys().bump();
}

bool IsUiThread() {
  Lock lock(Sys().mutex);
  return Sys().uiThreadSet && Sys().uiThread == std::this_thread::get_id();
}

}  // namespace pm
