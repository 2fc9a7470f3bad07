#pragma once
// The user's actions as the core performs them. A driver (or the test automation) calls these on
// the UI thread inside an input action (pm::PostInput), never inside a window procedure; each
// produces the messages PM produces for the same action.

#include <string>

#include "platform/pm/pmwin.h"

namespace pm::input {

// The driver is about to show a submenu of a menu bar, pop-up or system menu: WM_INITMENU to the
// owner of the menu tree (a frame hands it to its client).
void OpenSubmenu(HWND submenu);
// An item was chosen: WM_INITMENU for the menu bar and for every submenu on the way to the item,
// then WM_MENUSELECT and WM_MENUEND, then WM_COMMAND (WM_SYSCOMMAND for MIS_SYSCOMMAND items,
// WM_HELP for MIS_HELP) with CMDSRC_MENU posted to the owner. False, with nothing chosen, when
// the item does not exist or it or a submenu on the way is disabled.
bool ChooseMenuItem(HWND menu, USHORT id);
// An open pop-up menu was closed without a choice.
void DismissPopup(HWND menu);

// The user entered a menu bar from the keyboard, or left it: in between the menu bar has the
// focus (menu mode), then the window that had it before gets it back.
void EnterMenuBar(HWND menu);
void LeaveMenuBar(HWND menu);

// A key press (fs: KC_* flags with KC_VIRTUALKEY and/or KC_CHAR, modifiers KC_SHIFT, KC_CTRL,
// KC_ALT): the focus window's frame translates it with its accelerator table first, then Alt+F4
// and F1 are the system's; what is left is posted as WM_CHAR to the focus window.
void Key(USHORT fs, USHORT vk, USHORT ch, UCHAR scancode = 0);
// Typing text: one character key press each.
void Type(const std::string& text);

// The title bar's close button; the frame's own minimise, maximise and restore buttons.
void CloseButton(HWND frame);
void SysCommand(HWND frame, USHORT command);
// The user resizing or moving a frame with the mouse.
void Resize(HWND frame, LONG cx, LONG cy);
void Move(HWND frame, LONG x, LONG y);
// A mouse button (1 or 2) pressed at a point in the window's coordinates.
void ButtonDown(HWND hwnd, int button, LONG x, LONG y);
// The user clicked into a window or tabbed to it.
void Focus(HWND hwnd);
// The user made the frame's window the active one. With the focus already in it nothing changes;
// otherwise the frame is activated and brought to the top, which gives the focus back to the
// window in it that had it last.
void Activate(HWND frame);
// The user moved or sized a frame to a rectangle: a move and a resize, each only when it differs.
void Place(HWND frame, LONG x, LONG y, LONG cx, LONG cy);

}  // namespace pm::input
