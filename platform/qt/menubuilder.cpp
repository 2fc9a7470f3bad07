/*
 * Mirrors a core menu as Qt actions in two ways. Each refresh reads the menu and flattens its ids
 * into a shape: a new shape clears the target and builds it again, while an unchanged one only
 * updates the existing actions, so an open menu stays open. The id map filled during the build is
 * how later updates find their actions.
 */
#include "platform/qt/menubuilder.h"

#include "platform/driver/actions.h"
#include "platform/qt/menubarkeyboard.h"
#include "platform/qt/menuhelpkey.h"
#include "platform/qt/menumnemonickey.h"

namespace pm::qt {

MenuBuilder::MenuBuilder(HWND menu, QWidget* target)
    : QObject(target), menu_(menu), target_(target) {
  refresh();
}

// Lists the ids in order, with 0 for a separator and a submenu's ids between 0xFFFF and 0xFFFE.
// Item 1, a separator and submenu 2 holding item 3 give 1, 0, 2, 0xFFFF, 3, 0xFFFE. Texts and
// attributes stay out, so changing them doesn't cause a rebuild.
std::vector<USHORT> MenuBuilder::shape(const std::vector<MenuEntry>& entries) {
  std::vector<USHORT> ids;
  for (const MenuEntry& e : entries) {
    ids.push_back(e.separator() ? 0 : e.id);
    std::vector<USHORT> inner = shape(e.items);
    if (!inner.empty()) {
      ids.push_back(0xFFFF);
      ids.insert(ids.end(), inner.begin(), inner.end());
      ids.push_back(0xFFFE);
    }
  }
  return ids;
}

void MenuBuilder::refresh() {
  std::vector<MenuEntry> entries = ReadMenu(menu_);
  std::vector<USHORT> now = shape(entries);
  if (now != shape_) {
    shape_ = now;
    build(entries);
  } else {
    update(entries);
  }
}

void MenuBuilder::build(const std::vector<MenuEntry>& entries) {
  // Emptied before the clearing below, because QMenu::clear deletes the actions the menu owns and
  // would leave dangling pointers here.
  actions_.clear();
  if (auto* bar = qobject_cast<QMenuBar*>(target_)) bar->clear();
  if (auto* menu = qobject_cast<QMenu*>(target_)) menu->clear();
  fill(target_, menu_, entries);
}

void MenuBuilder::fill(QWidget* target, HWND coreMenu, const std::vector<MenuEntry>& entries) {
  auto* bar = qobject_cast<QMenuBar*>(target);
  auto* menu = qobject_cast<QMenu*>(target);
  for (const MenuEntry& e : entries) {
    if (e.separator()) {
      // A separator gets no entry in actions_ and no properties; in a menu bar it is left out.
      if (menu != nullptr) menu->addSeparator();
      continue;
    }
    QAction* action = nullptr;
    // A submenu that is still empty becomes a QMenu too, so that opening it can tell the core.
    if (!e.items.empty() || (e.style & MIS_SUBMENU)) {
      auto* sub = new QMenu(e.text, target);
      sub->installEventFilter(&MenuHelpKey::instance());
      sub->installEventFilter(&MenuMnemonicKey::instance());
      sub->installEventFilter(&MenuBarKeyboard::instance());
      action = sub->menuAction();
      // The handlers capture copies of handles and ids, since the entries are gone once refresh()
      // returns.
      HWND submenu = e.submenu;
      connect(sub, &QMenu::aboutToShow, this, [submenu] { post::MenuOpening(submenu); });
      fill(sub, e.submenu, e.items);
    } else {
      action = new QAction(e.text, target);
      HWND owner = coreMenu;
      USHORT id = e.id;
      connect(action, &QAction::triggered, this, [owner, id] { post::MenuItemChosen(owner, id); });
    }
    // The key filters read these two properties to name the item to the core. The menu is the one
    // holding the item, not the submenu it opens.
    action->setProperty("pmMenu", static_cast<uint>(coreMenu));
    action->setProperty("pmItem", static_cast<uint>(e.id));
    action->setEnabled(e.enabled());
    // Comes before setChecked, as Qt checks only checkable actions.
    action->setCheckable(e.checked());
    action->setChecked(e.checked());
    if (bar != nullptr) bar->addAction(action);
    if (menu != nullptr) menu->addAction(action);
    actions_[e.id] = action;
  }
}

void MenuBuilder::update(const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& e : entries) {
    if (QAction* action = actionFor(e.id); action != nullptr && !e.separator()) {
      if (action->text() != e.text) action->setText(e.text);
      action->setEnabled(e.enabled());
      // Once checkable, an action stays so when its check mark goes away; setChecked then sets the
      // core's state, also over a toggle Qt made on a click.
      action->setCheckable(e.checked() || action->isCheckable());
      action->setChecked(e.checked());
    }
    update(e.items);
  }
}

QAction* MenuBuilder::actionFor(USHORT id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

}  // namespace pm::qt
