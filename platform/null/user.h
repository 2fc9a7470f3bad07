#pragma once
// The user of a scenario: each call is one action at the screen, run as input on the UI thread,
// and returns once the program has settled. A scenario reads like what the user does:
//
//   User user;
//   user.chooseMenuItem(frame, IDM_CARD_DELETE);
//   user.pressKey(VK_DELETE);
//   user.type("Smith");
//   user.clickCloseButton(frame);

#include <string>

#include "platform/pm/pmwin.h"

namespace pm::automation {

class User {
 public:
  // Chooses an item of a frame's menu bar (pass the frame) or of any menu window (a pop-up, a
  // system menu), opening the submenus on the way. False when the item cannot be chosen.
  bool chooseMenuItem(HWND frameOrMenu, USHORT id);
  // Opens a submenu of the frame's menu bar (or of a menu) without choosing anything.
  void openSubmenu(HWND frameOrMenu, USHORT submenuId);
  // Chooses an item of the pop-up menu open now; false when none is open or it is disabled.
  bool choosePopupItem(USHORT id);
  void dismissPopup();
  // A system menu command: SC_CLOSE, SC_MAXIMIZE, SC_RESTORE ...
  bool chooseSystemMenuItem(HWND frame, USHORT command);

  // A virtual key with modifiers (KC_SHIFT, KC_CTRL, KC_ALT).
  void pressKey(USHORT vk, USHORT modifiers = 0);
  // A character key, with modifiers such as KC_CTRL.
  void pressChar(char c, USHORT modifiers = 0);
  void type(const std::string& text);

  void clickCloseButton(HWND frame);
  void maximize(HWND frame);
  void minimize(HWND frame);
  void restore(HWND frame);
  void resize(HWND frame, LONG cx, LONG cy);
  void move(HWND frame, LONG x, LONG y);
  void rightClick(HWND hwnd, LONG x, LONG y);
  void click(HWND hwnd, LONG x, LONG y);
  void focus(HWND hwnd);
};

// The pop-up menu open now, NULLHANDLE for none.
HWND OpenPopupMenu();

}  // namespace pm::automation
