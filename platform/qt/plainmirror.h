#pragma once
// A window shown as an empty area that holds its children: the client window of a frame and any
// window of the program's own classes. Its background is its presentation parameter's, else the
// window colour; the right mouse button becomes the window's WM_BUTTON2DOWN.

#include "platform/qt/windowmirror.h"

namespace pm::qt {

class PlainMirror : public WindowMirror {
 public:
  PlainMirror(HWND hwnd, MirrorHost& host, QWidget* parent);

  QWidget* widget() const override { return widget_; }
  void sync(unsigned changes) override;

 private:
  QWidget* widget_ = nullptr;
};

}  // namespace pm::qt
