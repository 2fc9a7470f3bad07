#pragma once
// Shows a message box window: its caption, text, icon and the buttons its style asks for, as a
// modal dialog over its owner's window. A button pressed is the core's button; keys (Y, N,
// Enter, Esc ...) go to the core's box, which answers by its layout; closing it by the title bar
// is Esc.

#include <QDialog>

#include "platform/qt/windowmirror.h"

namespace pm::qt {

class MessageBoxMirror : public WindowMirror {
 public:
  MessageBoxMirror(HWND hwnd, MirrorHost& host);
  QWidget* widget() const override { return dialog_; }
  QWidget* childHost() const override { return nullptr; }
  void sync(unsigned changes) override;

 private:
  QDialog* dialog_ = nullptr;
};

}  // namespace pm::qt
