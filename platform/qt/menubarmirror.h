#pragma once
// Shows a frame's menu bar (FID_MENU) as a QMenuBar in the frame's top band.

#include <QMenuBar>

#include "platform/qt/menubuilder.h"
#include "platform/qt/windowmirror.h"

namespace pm::qt {

class MenuBarMirror : public WindowMirror {
 public:
  MenuBarMirror(HWND hwnd, MirrorHost& host, QWidget* parent);

  QWidget* widget() const override { return bar_; }
  QWidget* childHost() const override { return nullptr; }
  void sync(unsigned changes) override;
  void childChanged(HWND child, unsigned changes) override;
  MenuBuilder* builder() const { return builder_; }

 private:
  QMenuBar* bar_ = nullptr;
  MenuBuilder* builder_;
};

// The menu bar of the window a widget is in; nullptr for a window without one (a dialog).
QMenuBar* MenuBarOfWindow(const QWidget* widget);
// Opens the menu bar from the keyboard (F10, a lone Alt): its first usable item is chosen, so
// its submenu opens, and the bar takes the keys.
void OpenMenuBarFromKeyboard(QMenuBar* bar);

}  // namespace pm::qt
