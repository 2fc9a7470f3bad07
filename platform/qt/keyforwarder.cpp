#include "platform/qt/keyforwarder.h"

#include <QKeyEvent>
#include <QWidget>

#include "platform/driver/actions.h"
#include "platform/qt/keytranslator.h"
#include "platform/qt/menubarmirror.h"
#include "platform/qt/menumnemonickey.h"

namespace pm::qt {

namespace {

QMenuBar* MenuBarOf(QObject* watched) {
  return MenuBarOfWindow(qobject_cast<QWidget*>(watched));
}

// Alt by itself: the key's own modifier flag may or may not be set, as platforms differ.
bool IsAltAlone(const QKeyEvent& key) {
  return key.key() == Qt::Key_Alt && (key.modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
}

bool IsAltLetter(const QKeyEvent& key) {
  return (key.modifiers() & Qt::AltModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
}

char AltLetterOf(const QKeyEvent& key) {
  return IsAltLetter(key) ? static_cast<char>('A' + (key.key() - Qt::Key_A)) : 0;
}

}  // namespace

KeyForwarder& KeyForwarder::instance() {
  static KeyForwarder forwarder;
  return forwarder;
}

bool KeyForwarder::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // Every key comes here before any Qt shortcut: Alt+letter in a window with a menu bar
      // reaches the item the core picks for it (the first of two sharing a letter, every time),
      // otherwise the core. In a dialog Alt+letter is the dialog's own mnemonic, even where Qt
      // would hand it to the menu bar of the window the dialog belongs to.
      const auto& key = *static_cast<QKeyEvent*>(event);
      // A shortcut takes its key press away, so a key seen only here also ends a lone Alt.
      if (!IsAltAlone(key)) altAlone_ = false;
      event->accept();
      return false;
    }
    case QEvent::KeyPress:
      return keyPressed(watched, *static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
      return keyReleased(watched, *static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
      altAlone_ = false;
      return false;
    default:
      return QObject::eventFilter(watched, event);
  }
}

bool KeyForwarder::keyPressed(QObject* watched, const QKeyEvent& key) {
  altAlone_ = IsAltAlone(key);
  if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier) {
    if (QMenuBar* bar = MenuBarOf(watched)) {
      OpenMenuBarFromKeyboard(bar);
      return true;
    }
  }
  if (QMenuBar* bar = MenuBarOf(watched); bar != nullptr && IsAltLetter(key)) {
    if (ChooseMenuMnemonic(bar, AltLetterOf(key))) return true;
  }
  if (auto k = TranslateKey(key))
    post::Key(k->flags, k->character, k->virtualKey, k->scanCode);
  else if (!key.text().isEmpty() && key.text()[0].isPrint())
    post::Refused();  // a character code page 437 cannot hold
  return true;
}

bool KeyForwarder::keyReleased(QObject* watched, const QKeyEvent& key) {
  // The core acts on presses; a release only ends a lone Alt, which opens the menu bar.
  if (!altAlone_ || !IsAltAlone(key) || key.isAutoRepeat()) return true;
  altAlone_ = false;
  if (QMenuBar* bar = MenuBarOf(watched)) OpenMenuBarFromKeyboard(bar);
  return true;
}

}  // namespace pm::qt
