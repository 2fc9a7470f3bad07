/*
 * Plays user actions as message traffic: the notifications around a menu choice are sent, so the
 * owner handles them in order, while the resulting command or key is posted and handled later.
 * Menu actions climb the owner links to the top menu and address that menu's owner. Key lets
 * accelerators rewrite the message before it is posted.
 */
#include "platform/pm/input/userinput.h"

#include <algorithm>
#include <vector>

#include "platform/pm/input/accelerator.h"
#include "platform/pm/menu/menuobject.h"
#include "platform/pm/menu/popupmenu.h"
#include "platform/pm/system/system.h"

namespace pm::input {

namespace {

bool IsMenu(HWND hwnd) {
  return MenuOf(hwnd) != nullptr;
}

// The menu windows from the top of the tree down to the menu itself.
std::vector<HWND> MenuChain(HWND menu) {
  std::vector<HWND> chain;
  // Collected from the inside out and then reversed, so front() is the menu bar or pop-up. The
  // chain holds at least the menu itself, which is why callers can use front() unchecked.
  chain.push_back(menu);
  for (HWND owner = WinQueryWindow(menu, QW_OWNER); IsMenu(owner);
       owner = WinQueryWindow(owner, QW_OWNER)) {
    chain.push_back(owner);
  }
  std::reverse(chain.begin(), chain.end());
  return chain;
}

HWND TreeOwner(HWND menu) {
  return WinQueryWindow(MenuChain(menu).front(), QW_OWNER);
}

void InitMenu(HWND owner, HWND menu) {
  WinSendMsg(owner, WM_INITMENU, MPFROMSHORT(WinQueryWindowUShort(menu, QWS_ID)), MPFROMHWND(menu));
}

HWND FrameOf(HWND hwnd) {
  // The window tree is shared, so the lock is held for the lookup and released before any message
  // goes out.
  Lock lock(Sys().mutex);
  return Sys().frameOf(hwnd);
}

}  // namespace

void OpenSubmenu(HWND submenu) {
  if (!IsMenu(submenu)) return;
  if (HWND owner = TreeOwner(submenu)) InitMenu(owner, submenu);
}

bool ChooseMenuItem(HWND menu, USHORT id) {
  HWND where = NULLHANDLE;
  MenuEntry* entry = MenuObject::Find(menu, id, true, &where);
  if (!entry) return false;
  std::vector<HWND> chain = MenuChain(where);
  HWND owner = WinQueryWindow(chain.front(), QW_OWNER);
  // Read once before any message is sent; it decides both where WM_INITMENU starts and whether
  // there is a pop-up to close. For a pop-up with one submenu only chain[1] gets the message.
  bool popup = PopupMenuState(chain.front()).open;
  // A pop-up had its WM_INITMENU when it opened; a menu bar gets its own now.
  for (std::size_t i = popup ? 1 : 0; i < chain.size(); ++i)
    InitMenu(owner, chain[i]);
  // The owner may have changed the items while the menus opened.
  entry = MenuObject::Find(where, id, false, nullptr);
  if (!entry) return false;
  // A copy, because the owner may change the menu's items while it handles the messages sent
  // below.
  MENUITEM item = entry->item;
  // An item that holds a submenu opens it and is no command of its own, so it cannot be chosen.
  bool enabled = !(item.afAttribute & MIA_DISABLED) && !(item.afStyle & MIS_SUBMENU);
  // A submenu's window id equals the id of the item that holds it, so each level can be looked up
  // in the one above. One disabled holder blocks everything beneath it.
  for (std::size_t i = 1; i < chain.size() && enabled; ++i) {
    MENUITEM holder{};
    if (WinSendMsg(chain[i - 1], MM_QUERYITEM,
                   MPFROM2SHORT(WinQueryWindowUShort(chain[i], QWS_ID), FALSE), &holder)) {
      enabled = !(holder.afAttribute & MIA_DISABLED);
    }
  }
  if (!enabled) return false;
  WinSendMsg(owner, WM_MENUSELECT, MPFROM2SHORT(id, TRUE), MPFROMHWND(where));
  if (popup) ClosePopup(chain.front());
  // The command runs with the focus back where it was before the menu bar took it.
  WinSendMsg(chain.front(), MM_ENDMENUMODE, MPFROMSHORT(TRUE), MPVOID);
  WinSendMsg(owner, WM_MENUEND, MPFROMSHORT(WinQueryWindowUShort(chain.front(), QWS_ID)),
             MPFROMHWND(chain.front()));
  ULONG msg = (item.afStyle & MIS_SYSCOMMAND) ? WM_SYSCOMMAND
              : (item.afStyle & MIS_HELP)     ? WM_HELP
                                              : WM_COMMAND;
  WinPostMsg(owner, msg, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  return true;
}

void DismissPopup(HWND menu) {
  if (!PopupMenuState(menu).open) return;
  // Taken while the pop-up is still open, so WM_MENUEND does not depend on what remains of the
  // state after closing.
  HWND owner = PopupMenuState(menu).owner;
  ClosePopup(menu);
  WinSendMsg(owner, WM_MENUEND, MPFROMSHORT(WinQueryWindowUShort(menu, QWS_ID)), MPFROMHWND(menu));
}

void EnterMenuBar(HWND menu) {
  if (IsMenu(menu)) WinSendMsg(menu, MM_STARTMENUMODE, MPFROM2SHORT(FALSE, FALSE), MPVOID);
}

void LeaveMenuBar(HWND menu) {
  if (IsMenu(menu)) WinSendMsg(menu, MM_ENDMENUMODE, MPFROMSHORT(TRUE), MPVOID);
}

void Key(USHORT fs, USHORT vk, USHORT ch, UCHAR scancode) {
  HWND target = WinQueryFocus(HWND_DESKTOP);
  // Without a focus window the active window gets the key; with neither, the key is dropped.
  if (!target) target = WinQueryActiveWindow(HWND_DESKTOP);
  if (!target) return;
  QMSG qmsg{};
  qmsg.hwnd = target;
  qmsg.msg = WM_CHAR;
  // Flags fill the low 16 bits, a repeat count of 1 the next byte and the scan code the top byte:
  // scan code 0x1E makes the high half 0x1E01.
  qmsg.mp1 = MPFROMLONG(static_cast<ULONG>(fs) | (1u << 16) | (static_cast<ULONG>(scancode) << 24));
  qmsg.mp2 = MPFROM2SHORT(ch, vk);
  if (!(fs & KC_KEYUP)) {
    // The message must be sent, not posted, since it carries a pointer to the local qmsg that the
    // receiver may rewrite. System keys come second, so a program's own entry for F1 or Alt+F4
    // wins.
    if (!WinSendMsg(target, WM_TRANSLATEACCEL, &qmsg, nullptr)) {
      TranslateSystemKey(FrameOf(target), qmsg);
    }
  }
  // The fields of qmsg are used instead of `target`, because a translated key now names the frame
  // and a command.
  WinPostMsg(qmsg.hwnd, qmsg.msg, qmsg.mp1, qmsg.mp2);
}

void Type(const std::string& text) {
  for (char c : text) {
    // Going through unsigned char avoids sign extension, which could turn 0x84 into 0xFF84.
    auto ch = static_cast<USHORT>(static_cast<unsigned char>(c));
    if (c == '\n') {
      Key(KC_VIRTUALKEY | KC_CHAR, VK_NEWLINE, '\r');
    } else {
      Key(KC_CHAR, 0, ch);
    }
  }
}

void CloseButton(HWND frame) {
  SysCommand(frame, SC_CLOSE);
}

void SysCommand(HWND frame, USHORT command) {
  WinPostMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
}

void Resize(HWND frame, LONG cx, LONG cy) {
  // SWP_SIZE alone means the zero position and the null sibling are ignored.
  WinSetWindowPos(frame, NULLHANDLE, 0, 0, cx, cy, SWP_SIZE);
}

void Move(HWND frame, LONG x, LONG y) {
  WinSetWindowPos(frame, NULLHANDLE, x, y, 0, 0, SWP_MOVE);
}

void ButtonDown(HWND hwnd, int button, LONG x, LONG y) {
  // Any button number other than 2 counts as button 1, and the coordinates are cut to 16 bits.
  WinPostMsg(hwnd, button == 2 ? WM_BUTTON2DOWN : WM_BUTTON1DOWN,
             MPFROM2SHORT(static_cast<USHORT>(x), static_cast<USHORT>(y)),
             MPFROM2SHORT(0, KC_NONE));
}

void Focus(HWND hwnd) {
  WinSetFocus(HWND_DESKTOP, hwnd);
}

void Activate(HWND frame) {
  for (HWND h = WinQueryFocus(HWND_DESKTOP); h != NULLHANDLE && h != HWND_DESKTOP;
       h = WinQueryWindow(h, QW_PARENT))
    if (h == frame) return;
  WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_ACTIVATE | SWP_ZORDER);
}

void Place(HWND frame, LONG x, LONG y, LONG cx, LONG cy) {
  SWP now{};
  // Both comparisons use this one snapshot, taken before the move.
  WinQueryWindowPos(frame, &now);
  if (now.x != x || now.y != y) Move(frame, x, y);
  if (now.cx != cx || now.cy != cy) Resize(frame, cx, cy);
}

}  // namespace pm::input
