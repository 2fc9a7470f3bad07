#pragma once
// A mnemonic typed in the menu bar or an open menu reaches the item the core picks for it, so
// where two items share a letter the first one wins every time (Qt would take turns between
// them). Items carry their core menu and id as the properties "pmMenu" and "pmItem".

#include <QObject>

class QWidget;

namespace pm::qt {

class MenuMnemonicKey : public QObject {
  Q_OBJECT
 public:
  static MenuMnemonicKey& instance();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Chooses the item of a menu bar or menu that the letter is the mnemonic of: a submenu opens, a
// command runs. False when no item has it.
bool ChooseMenuMnemonic(QWidget* menu, char letter);

}  // namespace pm::qt
