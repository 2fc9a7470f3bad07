#pragma once
// Shows a frame window: title from its title bar, the program's icon, placement, visibility,
// minimised and maximised state, activation. A dialog frame (one with an owner) is a tool window
// of its owner's window, modal while its owner is disabled.

#include "platform/qt/framewidget.h"
#include "platform/qt/windowmirror.h"

namespace pm::qt {

class FrameMirror : public WindowMirror {
 public:
  FrameMirror(HWND hwnd, MirrorHost& host);

  QWidget* widget() const override { return window_; }
  void sync(unsigned changes) override;
  void childChanged(HWND child, unsigned changes) override;

 private:
  void syncTitle();
  void syncPlacement(unsigned changes);

  FrameWidget* window_ = nullptr;
  bool dialog_ = false;
};

}  // namespace pm::qt
