#pragma once
// Fills a Qt menu bar or menu from a core menu and keeps it in step: items chosen become the
// core's menu choices, submenus about to open become the core's WM_INITMENU, and changes of
// texts and attributes show at once, also in a menu that is open.

#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <map>
#include <vector>

#include "platform/qt/menumodel.h"

namespace pm::qt {

class MenuBuilder : public QObject {
  Q_OBJECT
 public:
  // target is a QMenuBar or a QMenu; menu is the core menu it shows.
  MenuBuilder(HWND menu, QWidget* target);

  void refresh();
  // The action of a core item, for tests and the pop-up menu; nullptr when there is none.
  QAction* actionFor(USHORT id) const;

 private:
  void build(const std::vector<MenuEntry>& entries);
  void fill(QWidget* target, HWND coreMenu, const std::vector<MenuEntry>& entries);
  static std::vector<USHORT> shape(const std::vector<MenuEntry>& entries);
  void update(const std::vector<MenuEntry>& entries);

  HWND menu_;
  QWidget* target_;
  std::vector<USHORT> shape_;
  std::map<USHORT, QAction*> actions_;
};

}  // namespace pm::qt
