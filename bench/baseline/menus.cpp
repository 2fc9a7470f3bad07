/*
 * Walks the program's static menu table and creates a Qt action for each entry, routing its id to
 * one callback.
 */
#include "bench/baseline/menus.h"

#include <QMenu>

#include "resources/tables/menus.h"

namespace baseline {

namespace {

// The resource marks a mnemonic with a tilde, Qt with an ampersand.
QString Text(PCSZ text) {
  // "~File" becomes "&File".
  return QString::fromLatin1(text).replace(QLatin1Char('~'), QLatin1Char('&'));
}

// Each lambda holds its own copy of the callback and id, because it runs long after this loop and
// the caller's reference are gone.
void AddItems(QMenu* menu, const MenuItemDef* items, std::size_t count,
              const std::function<void(unsigned)>& command) {
  for (std::size_t i = 0; i < count; ++i) {
    const MenuItemDef& item = items[i];
    if (item.style & MIS_SEPARATOR) {
      menu->addSeparator();
      continue;
    }
    unsigned id = item.id;
    QObject::connect(menu->addAction(Text(item.text)), &QAction::triggered,
                     [command, id] { command(id); });
  }
}

}  // namespace

// A bar entry without MIS_SUBMENU becomes a directly clickable action that sends its own id.
void AddProgramMenus(QMenuBar* bar, const std::function<void(unsigned)>& command) {
  for (const MenuItemDef& item : res::kMenuBar) {
    if (item.style & MIS_SUBMENU) {
      AddItems(bar->addMenu(Text(item.text)), item.items, item.itemCount, command);
    } else {
      unsigned id = item.id;
      QObject::connect(bar->addAction(Text(item.text)), &QAction::triggered,
                       [command, id] { command(id); });
    }
  }
}

}  // namespace baseline
