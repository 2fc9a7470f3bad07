#include "platform/qt/coreinput.h"

#include "platform/driver/input.h"
#include "platform/pm/mle_input.h"
#include "platform/pm/notebook_input.h"

namespace pm::qt::input {

void Key(USHORT flags, USHORT character, USHORT virtualKey, UCHAR scanCode) {
  PostInput([=] {
    HWND focus = WinQueryFocus(HWND_DESKTOP);
    if (focus == NULLHANDLE) focus = WinQueryActiveWindow(HWND_DESKTOP);
    if (focus == NULLHANDLE) return;
    WinPostMsg(focus, WM_CHAR,
               MPFROMLONG(MAKEULONG(
                   flags, static_cast<USHORT>(1u | (static_cast<unsigned>(scanCode) << 8)))),
               MPFROM2SHORT(character, virtualKey));
  });
}

void Close(HWND frame) {
  PostInput([=] {
    WinPostMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
  });
}

void Place(HWND hwnd, LONG x, LONG y, LONG cx, LONG cy) {
  PostInput([=] { WinSetWindowPos(hwnd, NULLHANDLE, x, y, cx, cy, SWP_MOVE | SWP_SIZE); });
}

void SetFrameState(HWND frame, ULONG state) {
  PostInput([=] { WinSetWindowPos(frame, NULLHANDLE, 0, 0, 0, 0, state); });
}

void Focus(HWND hwnd) {
  PostInput([=] {
    if (WinQueryFocus(HWND_DESKTOP) != hwnd) WinSetFocus(HWND_DESKTOP, hwnd);
  });
}

void Activate(HWND frame) {
  PostInput([=] { WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_ACTIVATE | SWP_ZORDER); });
}

void MenuOpening(HWND menu, USHORT submenuId) {
  PostInput([=] {
    HWND owner = WinQueryWindow(menu, QW_OWNER);
    WinSendMsg(owner, WM_INITMENU, MPFROMSHORT(submenuId), MPFROMHWND(menu));
  });
}

void MenuItemChosen(HWND menu, USHORT id) {
  PostInput([=] {
    HWND owner = WinQueryWindow(menu, QW_OWNER);
    WinSendMsg(owner, WM_MENUSELECT, MPFROM2SHORT(id, TRUE), MPFROMHWND(menu));
    WinPostMsg(owner, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  });
}

void MenuDismissed(HWND menu) {
  PostInput([=] {
    HWND owner = WinQueryWindow(menu, QW_OWNER);
    WinSendMsg(owner, WM_MENUEND, MPFROMSHORT(WinQueryWindowUShort(menu, QWS_ID)),
               MPFROMHWND(menu));
  });
}

void ButtonPressed(HWND button) {
  PostInput([=] { WinSendMsg(button, BM_CLICK, MPFROMLONG(FALSE), MPVOID); });
}

void RightButton(HWND hwnd, LONG x, LONG y) {
  PostInput([=] {
    WinPostMsg(hwnd, WM_BUTTON2DOWN, MPFROM2SHORT(static_cast<USHORT>(x), static_cast<USHORT>(y)),
               MPVOID);
  });
}

void NotebookTab(HWND notebook, ULONG pageId) {
  PostInput([=] { ClickNotebookTab(notebook, pageId); });
}

void NotebookPageButton(HWND notebook, bool forward) {
  PostInput([=] { PressNotebookPageButton(notebook, forward); });
}

void MleTyped(HWND mle, std::string bytes) {
  PostInput([mle, bytes = std::move(bytes)] { TypeMleText(mle, bytes); });
}

void MleSelected(HWND mle, IPT anchor, IPT cursor) {
  PostInput([=] { SelectMleText(mle, anchor, cursor); });
}

void ComboSelected(HWND combo, LONG index) {
  PostInput([=] {
    WinSendMsg(combo, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(index)), MPFROMLONG(TRUE));
  });
}

}  // namespace pm::qt::input
