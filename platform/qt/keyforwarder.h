#pragma once
// Hands every key a mirrored widget receives to the core as keyboard input, instead of letting
// the widget act on it: the core's window (with its accelerators, dialog keys and mnemonics)
// decides, and the widget shows the outcome. In a window with a menu bar, Alt+letter reaches the
// bar's item with that mnemonic when there is one, and F10 and a lone Alt (pressed and released
// with no other key) open it.

#include <QObject>

class QKeyEvent;

namespace pm::qt {

class KeyForwarder : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static KeyForwarder& instance();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyPressed(QObject* watched, const QKeyEvent& key);
  bool keyReleased(QObject* watched, const QKeyEvent& key);

  bool altAlone_ = false;  // Alt is down and no other key or click came since
};

}  // namespace pm::qt
