/*
 * Catches F1 in a menu, closes the menu and posts a help request for the highlighted item. Other
 * keys pass through.
 */
#include "platform/qt/menuhelpkey.h"

#include <QKeyEvent>
#include <QMenu>

#include "platform/driver/actions.h"

namespace pm::qt {

MenuHelpKey& MenuHelpKey::instance() {
  static MenuHelpKey filter;
  return filter;
}

bool MenuHelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
    return false;
  auto* menu = qobject_cast<QMenu*>(watched);
  QAction* item = menu != nullptr ? menu->activeAction() : nullptr;
  // Without a highlighted item that carries a core menu, F1 is left to Qt.
  if (item == nullptr || !item->property("pmMenu").isValid()) return false;
  auto coreMenu = static_cast<HWND>(item->property("pmMenu").toUInt());
  auto id = static_cast<USHORT>(item->property("pmItem").toUInt());
  // The menu and id are already copied out, so nothing that closing sets off can change which item
  // is asked about.
  menu->close();
  post::MenuItemHelp(coreMenu, id);
  return true;
}

}  // namespace pm::qt
