/*
 * Keeps one record for each open pop-up menu, under a mutex of its own, and hands out copies.
 */
#include "platform/pm/menu/popupmenu.h"

#include <map>
#include <mutex>

namespace pm {

namespace {

struct Popups {
  std::mutex mutex;
  std::map<HWND, PopupMenuInfo> menus;
};

Popups& ThePopups() {
  static Popups* popups = new Popups;  // never destroyed: menus may close during exit
  return *popups;
}

}  // namespace

PopupMenuInfo PopupMenuState(HWND menu) {
  std::lock_guard lock(ThePopups().mutex);
  auto it = ThePopups().menus.find(menu);
  // A menu without a record reads as closed.
  return it == ThePopups().menus.end() ? PopupMenuInfo{} : it->second;
}

void OpenPopup(HWND menu, const PopupMenuInfo& info) {
  std::lock_guard lock(ThePopups().mutex);
  ThePopups().menus[menu] = info;
  // Set here whatever info says, so having a record means being open.
  ThePopups().menus[menu].open = true;
}

void ClosePopup(HWND menu) {
  std::lock_guard lock(ThePopups().mutex);
  ThePopups().menus.erase(menu);
}

}  // namespace pm
