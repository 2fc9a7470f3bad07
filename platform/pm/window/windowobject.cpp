/*
 * Stores and looks up a built-in class's object by window handle, under the system lock.
 */
#include "platform/pm/window/windowobject.h"

#include "platform/pm/system/system.h"

namespace pm {

BOOL SetWindowObject(HWND hwnd, std::unique_ptr<WindowObject> object) {
  std::unique_ptr<WindowObject> previous;
  Lock lock(Sys().mutex);
  Window* w = Sys().find(hwnd);
  if (!w) return FALSE;
  previous = std::move(w->object);
  w->object = std::move(object);
  // The replaced object is destroyed after this unlock, because its destructor may call the window
  // system.
  lock.unlock();
  return TRUE;
}

WindowObject* GetWindowObject(HWND hwnd) {
  Lock lock(Sys().mutex);
  Window* w = Sys().find(hwnd);
  return w ? w->object.get() : nullptr;
}

}  // namespace pm
