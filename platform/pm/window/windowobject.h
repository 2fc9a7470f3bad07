#pragma once
// Built-in window classes keep their state in one object per window, owned by the core and
// destroyed with the window after WM_DESTROY. Only the window's own thread touches it.

#include <memory>

#include "platform/pm/pmwin.h"

namespace pm {

class WindowObject {
 public:
  virtual ~WindowObject() = default;
};

BOOL SetWindowObject(HWND hwnd, std::unique_ptr<WindowObject> object);
WindowObject* GetWindowObject(HWND hwnd);

template <class T>
T* GetWindowObjectAs(HWND hwnd) {
  return dynamic_cast<T*>(GetWindowObject(hwnd));
}

}  // namespace pm
