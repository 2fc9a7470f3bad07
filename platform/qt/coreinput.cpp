/*
 * Turns each user action into a closure handed to PostInput, so the calling Qt handler never runs
 * a window procedure itself. Closures own copies of their arguments. Where an action depends on
 * the present state of a window, the closure asks for that state when it runs, because input
 * queued earlier may have changed it.
 */
#include "platform/qt/coreinput.h"

#include "platform/driver/input.h"
#include "platform/pm/controls/button.h"
#include "platform/pm/controls/combobox.h"
#include "platform/pm/input/userinput.h"
#include "platform/pm/menu/popupmenu.h"
#include "platform/pm/mle/input.h"
#include "platform/pm/notebook/input.h"

namespace pm::qt::input {

void Key(USHORT flags, USHORT character, USHORT virtualKey, UCHAR scanCode) {
  // The virtual key and the character change places here: pm::input::Key takes the virtual key
  // first.
  PostInput([=] { pm::input::Key(flags, virtualKey, character, scanCode); });
}

void Close(HWND frame) {
  PostInput([=] { pm::input::CloseButton(frame); });
}

void Place(HWND hwnd, LONG x, LONG y, LONG cx, LONG cy) {
  PostInput([=] {
    SWP now{};
    WinQueryWindowPos(hwnd, &now);
    // Position and size are compared separately against one reading taken before either call.
    // Going from (10,20) to (10,30) at the same size gives a move and no resize.
    if (now.x != x || now.y != y) pm::input::Move(hwnd, x, y);
    if (now.cx != cx || now.cy != cy) pm::input::Resize(hwnd, cx, cy);
  });
}

void SetFrameState(HWND frame, ULONG state) {
  // Any state other than minimize or maximize counts as a restore.
  USHORT command = state == SWP_MINIMIZE   ? SC_MINIMIZE
                   : state == SWP_MAXIMIZE ? SC_MAXIMIZE
                                           : SC_RESTORE;
  PostInput([=] { pm::input::SysCommand(frame, command); });
}

void Focus(HWND hwnd) {
  PostInput([=] {
    // A window that has the focus already isn't given it again.
    if (WinQueryFocus(HWND_DESKTOP) != hwnd) pm::input::Focus(hwnd);
  });
}

void Activate(HWND frame) {
  PostInput([=] {
    HWND focus = WinQueryFocus(HWND_DESKTOP);
    // Climbs from the focus window through its parents, ending at the desktop or at no window, to
    // learn whether the focus lies inside the frame.
    for (HWND h = focus; h != NULLHANDLE && h != HWND_DESKTOP; h = WinQueryWindow(h, QW_PARENT))
      if (h == frame) return;  // the focus is in it already
    // The zero position and size are ignored, since neither SWP_MOVE nor SWP_SIZE is set.
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_ACTIVATE | SWP_ZORDER);
  });
}

void MenuOpening(HWND submenu) {
  PostInput([=] { pm::input::OpenSubmenu(submenu); });
}

void MenuItemChosen(HWND menu, USHORT id) {
  PostInput([=] { pm::input::ChooseMenuItem(menu, id); });
}

void MenuDismissed(HWND menu) {
  PostInput([=] {
    // The menu may have closed before this closure runs; then there is nothing left to dismiss.
    if (PopupMenuState(menu).open) pm::input::DismissPopup(menu);
  });
}

void ButtonPressed(HWND button) {
  PostInput([=] { PressButton(button); });
}

void RightButton(HWND hwnd, LONG x, LONG y) {
  PostInput([=] { pm::input::ButtonDown(hwnd, 2, x, y); });
}

void NotebookTab(HWND notebook, ULONG pageId) {
  PostInput([=] { ClickNotebookTab(notebook, pageId); });
}

void NotebookPageButton(HWND notebook, bool forward) {
  PostInput([=] { PressNotebookPageButton(notebook, forward); });
}

void MleTyped(HWND mle, std::string bytes) {
  // The string is moved into the closure, which owns the bytes until they are typed.
  PostInput([mle, bytes = std::move(bytes)] { TypeMleText(mle, bytes); });
}

void MleSelected(HWND mle, IPT anchor, IPT cursor) {
  PostInput([=] { SelectMleText(mle, anchor, cursor); });
}

void ComboSelected(HWND combo, LONG index) {
  PostInput([=] { ChooseComboBoxItem(combo, index); });
}

}  // namespace pm::qt::input
