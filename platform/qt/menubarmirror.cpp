/*
 * Keeps a QMenuBar in step with a core menu by handing each relevant change to its MenuBuilder,
 * which rereads the menu. The two functions at the end serve the key filters: one finds a window's
 * own bar, the other opens it.
 */
#include "platform/qt/menubarmirror.h"

#include "platform/driver/driver.h"
#include "platform/qt/menubarkeyboard.h"
#include "platform/qt/menumnemonickey.h"

namespace pm::qt {

MenuBarMirror::MenuBarMirror(HWND hwnd, MirrorHost& host, QWidget* parent)
    : WindowMirror(hwnd, host), bar_(new QMenuBar(parent)), builder_(new MenuBuilder(hwnd, bar_)) {
  // Keeps the bar inside the window on platforms that would move it to a system-wide menu bar.
  bar_->setNativeMenuBar(false);
  bar_->setProperty("pmMenu", static_cast<uint>(hwnd));
  // Qt runs the filter installed last first, so MenuBarKeyboard sees a key press before
  // MenuMnemonicKey can take it.
  bar_->installEventFilter(&MenuMnemonicKey::instance());
  bar_->installEventFilter(&MenuBarKeyboard::instance());
}

void MenuBarMirror::sync(unsigned changes) {
  syncChildBasics(changes);
  if (changes & (kChangeMenu | kChangeContents | kChangeText)) builder_->refresh();
}

void MenuBarMirror::childChanged(HWND child, unsigned changes) {
  (void)child;
  // A submenu's change refreshes the whole bar, as the builder reads submenus along with it.
  if (changes & kChangeMenu) builder_->refresh();
}

QMenuBar* MenuBarOfWindow(const QWidget* widget) {
  if (widget == nullptr) return nullptr;
  const QWidget* window = widget->window();
  // Dialogs are child objects of the main window too: only the window's own bar counts.
  for (QMenuBar* bar : window->findChildren<QMenuBar*>())
    if (bar->window() == window) return bar;
  return nullptr;
}

// Does nothing when the bar has no visible, enabled item.
void OpenMenuBarFromKeyboard(QMenuBar* bar) {
  for (QAction* action : bar->actions()) {
    if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
      bar->setActiveAction(action);
      EnterMenuBar(bar);
      return;
    }
  }
}

}  // namespace pm::qt
