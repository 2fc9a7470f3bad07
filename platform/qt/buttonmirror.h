#pragma once
// Shows a push button or check box; a click is the button's own click in the core (BM_CLICK),
// so help buttons send WM_HELP and automatic check boxes toggle as the core decides.

#include "platform/qt/windowmirror.h"

class QAbstractButton;

namespace pm::qt {

class ButtonMirror : public WindowMirror {
 public:
  ButtonMirror(HWND hwnd, MirrorHost& host, QWidget* parent);
  QWidget* widget() const override;
  QWidget* childHost() const override { return nullptr; }
  void sync(unsigned changes) override;

 private:
  QAbstractButton* button_ = nullptr;
  bool checkBox_ = false;
};

}  // namespace pm::qt
