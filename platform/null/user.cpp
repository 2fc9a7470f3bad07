/*
 * Turns each user action into a call of the input functions on the UI thread: Act for plain
 * actions, Ask where the caller needs to know whether it worked. Menu actions first find the menu
 * window on the calling thread, from a frame, a menu handle or the pop-up now open, and then
 * choose, open or dismiss there.
 */
#include "platform/null/user.h"

#include "platform/null/automation.h"
#include "platform/null/windowfinder.h"
#include "platform/pm/input/userinput.h"
#include "platform/pm/menu/menuobject.h"
#include "platform/pm/menu/popupmenu.h"

namespace pm::automation {

namespace {

// A window without an FID_MENU child is taken to be a menu itself.
HWND MenuOfFrameOrMenu(HWND hwnd) {
  HWND bar = WinWindowFromID(hwnd, FID_MENU);
  return bar ? bar : hwnd;
}

HWND SubmenuOf(HWND menu, USHORT id) {
  MENUITEM item{};
  // TRUE extends the search to nested submenus. An unknown id and an item without a submenu both
  // end as NULLHANDLE.
  if (!WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(id, TRUE), &item)) return NULLHANDLE;
  return item.hwndSubMenu;
}

}  // namespace

bool User::chooseMenuItem(HWND frameOrMenu, USHORT id) {
  HWND menu = MenuOfFrameOrMenu(frameOrMenu);
  return Ask<bool>([&] { return input::ChooseMenuItem(menu, id); });
}

void User::openSubmenu(HWND frameOrMenu, USHORT submenuId) {
  HWND submenu = SubmenuOf(MenuOfFrameOrMenu(frameOrMenu), submenuId);
  if (!submenu) throw AutomationError("no such submenu");
  Act([submenu] { input::OpenSubmenu(submenu); });
}

HWND OpenPopupMenu() {
  WindowQuery query;
  query.className = WC_MENU;
  for (HWND menu : FindWindows(query)) {
    // A pop-up is recognised by its open state, not by visibility; if several were open, the
    // oldest would be returned.
    if (PopupMenuState(menu).open) return menu;
  }
  return NULLHANDLE;
}

bool User::choosePopupItem(USHORT id) {
  HWND popup = OpenPopupMenu();
  if (!popup) return false;
  return Ask<bool>([&] { return input::ChooseMenuItem(popup, id); });
}

void User::dismissPopup() {
  HWND popup = OpenPopupMenu();
  // With no pop-up open this does nothing, whereas choosePopupItem reports false.
  if (popup) Act([popup] { input::DismissPopup(popup); });
}

bool User::chooseSystemMenuItem(HWND frame, USHORT command) {
  HWND sysMenu = WinWindowFromID(frame, FID_SYSMENU);
  if (!sysMenu) return false;
  return Ask<bool>([&] { return input::ChooseMenuItem(sysMenu, command); });
}

void User::pressKey(USHORT vk, USHORT modifiers) {
  Act([=] { input::Key(static_cast<USHORT>(KC_VIRTUALKEY | modifiers), vk, 0); });
}

void User::pressChar(char c, USHORT modifiers) {
  // Going through unsigned char keeps codes above 127 positive where char is signed: '\xE4'
  // becomes 0x00E4, not 0xFFE4.
  auto ch = static_cast<USHORT>(static_cast<unsigned char>(c));
  Act([=] { input::Key(static_cast<USHORT>(KC_CHAR | modifiers), 0, ch); });
}

void User::type(const std::string& text) {
  Act([text] { input::Type(text); });
}

void User::clickCloseButton(HWND frame) {
  Act([frame] { input::CloseButton(frame); });
}

void User::maximize(HWND frame) {
  Act([frame] { input::SysCommand(frame, SC_MAXIMIZE); });
}

void User::minimize(HWND frame) {
  Act([frame] { input::SysCommand(frame, SC_MINIMIZE); });
}

void User::restore(HWND frame) {
  Act([frame] { input::SysCommand(frame, SC_RESTORE); });
}

void User::resize(HWND frame, LONG cx, LONG cy) {
  Act([=] { input::Resize(frame, cx, cy); });
}

void User::move(HWND frame, LONG x, LONG y) {
  Act([=] { input::Move(frame, x, y); });
}

void User::rightClick(HWND hwnd, LONG x, LONG y) {
  Act([=] { input::ButtonDown(hwnd, 2, x, y); });
}

void User::click(HWND hwnd, LONG x, LONG y) {
  Act([=] { input::ButtonDown(hwnd, 1, x, y); });
}

void User::focus(HWND hwnd) {
  Act([hwnd] { input::Focus(hwnd); });
}

}  // namespace pm::automation
