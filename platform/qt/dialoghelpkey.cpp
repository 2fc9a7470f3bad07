/*
 * Swallows plain F1 for the active dialog and runs the help callback instead.
 */
#include "platform/qt/dialoghelpkey.h"

#include <QKeyEvent>

namespace pm::qt {

bool DialogHelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier &&
        static_cast<QWidget*>(parent())->isActiveWindow()) {
      // Accepting the ShortcutOverride makes Qt deliver F1 as a KeyPress, not a shortcut.
      if (event->type() == QEvent::KeyPress) help_();
      event->accept();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace pm::qt
