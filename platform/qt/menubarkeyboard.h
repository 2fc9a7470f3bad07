#pragma once
// The menu bar in the keyboard's hands. Entered from the keyboard (F10, a lone Alt, Alt and a
// mnemonic, or a key pressed in one of its submenus), the core gives the bar the focus, so Qt's
// focus goes to it and the arrows move along all its items, commands too; left (Esc, a command
// chosen, a click elsewhere, a submenu closed with no item left highlighted), the core gives the
// focus back. The bar carries its core menu as the property "pmMenu".

#include <QObject>

class QMenuBar;

namespace pm::qt {

// Watches a menu bar and the submenus it opens.
class MenuBarKeyboard : public QObject {
  Q_OBJECT
 public:
  static MenuBarKeyboard& instance();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

void EnterMenuBar(const QMenuBar* bar);

}  // namespace pm::qt
