/*
 * Implements the button window class. ButtonProc attaches a Button at WM_CREATE to hold the check
 * and highlight state, while the kind and the default mark stay in the window's style bits. The
 * space bar, BM_CLICK and PressButton all lead to Press, which tells the owner, and changes of
 * check or highlight are announced through NotifyChanged.
 */
#include "platform/pm/controls/button.h"

#include <memory>

#include "platform/driver/driver.h"
#include "platform/pm/controls/controlsupport.h"
#include "platform/pm/input/keyevent.h"
#include "platform/pm/system/notify.h"

namespace pm {

namespace {

void Press(HWND hwnd, Button& button, bool byPointer) {
  const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
  const HWND owner = WinQueryWindow(hwnd, QW_OWNER);
  const USHORT id = WinQueryWindowUShort(hwnd, QWS_ID);
  // The second half is TRUE only for a press through PressButton; the space bar and BM_CLICK give
  // FALSE.
  const MPARAM source = MPFROM2SHORT(CMDSRC_PUSHBUTTON, byPointer ? TRUE : FALSE);
  switch (ButtonKind(style)) {
    case BS_PUSHBUTTON:
      if (owner == NULLHANDLE) return;
      // BS_HELP is tested first, so it wins when both bits are set. The messages are posted, so
      // the press returns before the owner acts on them.
      if (style & BS_HELP) {
        WinPostMsg(owner, WM_HELP, MPFROMSHORT(id), source);
      } else if (style & BS_SYSCOMMAND) {
        WinPostMsg(owner, WM_SYSCOMMAND, MPFROMSHORT(id), source);
      } else {
        WinPostMsg(owner, WM_COMMAND, MPFROMSHORT(id), source);
      }
      return;
    case BS_AUTOCHECKBOX:
      // Any state other than 0 counts as checked, so a state of 2 also goes to 0.
      button.setCheckState(button.checkState() ? 0 : 1);
      NotifyChanged(hwnd, kChangeContents);
      break;
    // Other kinds keep their check state on a press and only report the click.
    default:
      break;
  }
  NotifyOwner(hwnd, BN_CLICKED);
}

MRESULT Create(HWND hwnd) {
  SetWindowObject(hwnd, std::make_unique<Button>());
  return MRFROMLONG(FALSE);
}

}  // namespace

const Button* ButtonOf(HWND hwnd) {
  return GetWindowObjectAs<Button>(hwnd);
}

ULONG ButtonKind(ULONG style) {
  // The low four bits hold a number, not flags, so a kind must be compared whole and not tested
  // bit by bit.
  return style & 0x000Fu;
}

bool IsPushButton(HWND hwnd) {
  return ButtonOf(hwnd) != nullptr &&
         ButtonKind(WinQueryWindowULong(hwnd, QWL_STYLE)) == BS_PUSHBUTTON;
}

void PressButton(HWND hwnd) {
  Button* button = GetWindowObjectAs<Button>(hwnd);
  if (button == nullptr || !WinIsWindowEnabled(hwnd)) return;
  if (!(WinQueryWindowULong(hwnd, QWL_STYLE) & BS_NOPOINTERFOCUS)) WinSetFocus(HWND_DESKTOP, hwnd);
  // Moving the focus sends messages whose handlers may destroy this window, and the object
  // `button` points to with it, so the window is checked again before use.
  if (WinIsWindow(NULLHANDLE, hwnd)) Press(hwnd, *button, true);
}

MRESULT ButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return Create(hwnd);
  Button* button = GetWindowObjectAs<Button>(hwnd);
  if (button == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case BM_CLICK:
      Press(hwnd, *button, false);
      return MRFROMLONG(TRUE);
    case BM_QUERYCHECK:
      return MRFROMSHORT(button->checkState());
    case BM_SETCHECK: {
      const USHORT previous = button->checkState();
      button->setCheckState(SHORT1FROMMP(mp1));
      // Setting the state the button already has announces nothing; the caller gets the previous
      // state either way.
      if (previous != button->checkState()) NotifyChanged(hwnd, kChangeContents);
      return MRFROMSHORT(previous);
    }
    case BM_QUERYHILITE:
      return MRFROMLONG(button->highlighted() ? TRUE : FALSE);
    case BM_SETHILITE: {
      const bool previous = button->highlighted();
      button->setHighlighted(SHORT1FROMMP(mp1) != 0);
      NotifyChanged(hwnd, kChangeContents);
      return MRFROMLONG(previous ? TRUE : FALSE);
    }
    case BM_SETDEFAULT: {
      const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
      const ULONG wanted = SHORT1FROMMP(mp1) ? (style | BS_DEFAULT) : (style & ~BS_DEFAULT);
      if (wanted != style) WinSetWindowULong(hwnd, QWL_STYLE, wanted);
      return MRFROMLONG(TRUE);
    }
    case WM_CHAR: {
      const KeyEvent key = KeyEvent::From(mp1, mp2);
      // The space bar may arrive as a virtual key or as a typed blank, and either form presses the
      // button.
      const bool space = key.isVirtual(VK_SPACE) || (key.typesCharacter() && key.character == ' ');
      if (space && !key.up()) {
        Press(hwnd, *button, false);
        return MRFROMLONG(TRUE);
      }
      // The press happened on the way down, so a release does nothing and is not passed on.
      if (key.up()) return MRFROMLONG(FALSE);
      return PassKeyOn(hwnd, mp1, mp2);
    }
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm
