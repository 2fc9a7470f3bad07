#pragma once
// Hands every key a mirrored widget receives to the core as keyboard input, instead of letting
// the widget act on it: the core's window (with its accelerators, dialog keys and mnemonics)
// decides, and the widget shows the outcome. Qt's own shortcuts (the menu bar's mnemonics) still
// come first.

#include <QObject>

namespace pm::qt {

class KeyForwarder : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static KeyForwarder& instance();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace pm::qt
