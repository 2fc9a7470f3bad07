#include "platform/qt/keyforwarder.h"

#include <QKeyEvent>

#include "platform/qt/coreinput.h"
#include "platform/qt/keytranslator.h"

namespace pm::qt {

KeyForwarder& KeyForwarder::instance() {
  static KeyForwarder forwarder;
  return forwarder;
}

bool KeyForwarder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // Keys the core must see before any Qt shortcut: every key but Alt+letter (menu mnemonics).
    auto* key = static_cast<QKeyEvent*>(event);
    bool altLetter =
        (key->modifiers() & Qt::AltModifier) && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
    if (!altLetter) event->accept();
    return false;
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
    return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (event->type() == QEvent::KeyRelease) return true;  // the core acts on presses
  if (auto k = TranslateKey(*key)) input::Key(k->flags, k->character, k->virtualKey, k->scanCode);
  return true;
}

}  // namespace pm::qt
