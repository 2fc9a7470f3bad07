/*
 * Routes letters and digits typed in a menu bar or menu to the item the core names. The filter
 * turns the key into a letter, looks up its action, and claims the shortcut override so that the
 * key press follows; the press then makes the choice. The key forwarder calls ChooseMenuMnemonic
 * directly for Alt+letter elsewhere in the window.
 */
#include "platform/qt/menumnemonickey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "platform/driver/view.h"
#include "platform/qt/menubarkeyboard.h"

namespace pm::qt {

namespace {

// The first action with a "pmMenu" supplies the core menu for the lookup, since the actions of one
// menu share it. Gives nullptr when the core finds no item or no action carries the id it names.
QAction* MnemonicAction(const QWidget* menu, char letter) {
  const QList<QAction*> actions = menu->actions();
  for (QAction* action : actions) {
    if (action->isSeparator() || !action->property("pmMenu").isValid()) continue;
    auto coreMenu = static_cast<HWND>(action->property("pmMenu").toUInt());
    const USHORT id = view::MenuMnemonicItemOf(coreMenu, letter);
    // The cast matters: a negative MIT_NONE would never equal an unsigned 16-bit id.
    if (id == static_cast<USHORT>(MIT_NONE)) return nullptr;
    for (QAction* candidate : actions)
      if (candidate->property("pmItem").toUInt() == id) return candidate;
    return nullptr;
  }
  return nullptr;
}

// The letter a key types as a mnemonic (Alt or not); 0 for any other key.
char MnemonicLetter(const QKeyEvent& key) {
  // Ctrl or Meta rules a key out. F, Shift+F and Alt+F all give 'F', and 5 on the keypad gives
  // '5'.
  if (key.modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier)) return 0;
  if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
    return static_cast<char>('A' + (key.key() - Qt::Key_A));
  if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9)
    return static_cast<char>('0' + (key.key() - Qt::Key_0));
  return 0;
}

}  // namespace

MenuMnemonicKey& MenuMnemonicKey::instance() {
  static MenuMnemonicKey filter;
  return filter;
}

// A key that matches no item returns false, so Qt handles it as usual.
bool MenuMnemonicKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  auto* menu = qobject_cast<QWidget*>(watched);
  const char letter = MnemonicLetter(*static_cast<QKeyEvent*>(event));
  if (menu == nullptr || letter == 0 || MnemonicAction(menu, letter) == nullptr) return false;
  // Taking the override keeps the menu bar's own shortcuts from answering the key.
  if (event->type() == QEvent::ShortcutOverride) {
    // Qt delivers an accepted override as an ordinary key press, which comes back through this
    // filter and reaches ChooseMenuMnemonic.
    event->accept();
    return true;
  }
  return ChooseMenuMnemonic(menu, letter);
}

bool ChooseMenuMnemonic(QWidget* menu, char letter) {
  QAction* action = MnemonicAction(menu, letter);
  if (action == nullptr) return false;
  if (auto* popup = qobject_cast<QMenu*>(menu)) {
    // Return on the highlighted item does what the menu does for a unique mnemonic.
    popup->setActiveAction(action);
    // This event passes through the filter as well, but Return has no mnemonic letter, so it goes
    // on to the menu and can't loop.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &enter);
    return true;
  }
  if (auto* bar = qobject_cast<QMenuBar*>(menu); bar != nullptr && action->menu() != nullptr) {
    bar->setActiveAction(action);
    EnterMenuBar(bar);
    return true;
  }
  // A command on the bar has no submenu to open, so the highlight is dropped before it runs.
  if (auto* bar = qobject_cast<QMenuBar*>(menu)) bar->setActiveAction(nullptr);
  action->trigger();
  return true;
}

}  // namespace pm::qt
