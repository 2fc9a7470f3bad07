#include "platform/qt/menubarmirror.h"

#include "platform/driver/driver.h"

namespace pm::qt {

MenuBarMirror::MenuBarMirror(HWND hwnd, MirrorHost& host, QWidget* parent)
    : WindowMirror(hwnd, host), bar_(new QMenuBar(parent)), builder_(new MenuBuilder(hwnd, bar_)) {
  bar_->setNativeMenuBar(false);
}

void MenuBarMirror::sync(unsigned changes) {
  syncChildBasics(changes);
  if (changes & (kChangeMenu | kChangeContents | kChangeText)) builder_->refresh();
}

void MenuBarMirror::childChanged(HWND child, unsigned changes) {
  (void)child;
  if (changes & kChangeMenu) builder_->refresh();
}

}  // namespace pm::qt
