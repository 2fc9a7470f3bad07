/*
 * Handles the keys that a dialog's controls left unused, trying Tab, Esc, Enter and then
 * mnemonics. A false result lets WinDefDlgProc pass the key to the next procedure.
 */
#include "platform/pm/dialog/keys.h"

#include "platform/pm/controls/button.h"
#include "platform/pm/controls/entryfield.h"
#include "platform/pm/dialog/navigation.h"

namespace pm {

namespace {

bool IsMnemonicKey(const KeyEvent& key) {
  // A key without KC_CHAR counts only when Alt is down.
  if ((key.flags & KC_CHAR) == 0 && !key.alt()) return false;
  return !key.ctrl() && key.character > 0x20 && key.character < 0x7F;
}

void ActivateMnemonic(HWND target) {
  // Anything but a button just takes the focus.
  if (ButtonOf(target) == nullptr) {
    FocusDialogItem(target);
    return;
  }
  // Check boxes take the focus as they toggle; push buttons are pressed where they are.
  if (!IsPushButton(target)) FocusDialogItem(target);
  WinSendMsg(target, BM_CLICK, nullptr, nullptr);
}

}  // namespace

void FocusDialogItem(HWND item) {
  WinSetFocus(HWND_DESKTOP, item);
  if (EntryFieldOf(item) != nullptr) {
    // The end 0xFFFF is clamped to the text's length, so the whole text is selected and typing
    // replaces it.
    WinSendMsg(item, EM_SETSEL, MPFROM2SHORT(0, 0xFFFF), nullptr);
  }
}

bool HandleDialogKey(HWND dialog, const KeyEvent& key) {
  if (key.up()) return false;
  const HWND focusItem = DialogItemOf(dialog, WinQueryFocus(HWND_DESKTOP));
  if (key.isVirtual(VK_TAB) || key.isVirtual(VK_BACKTAB)) {
    const bool backwards = key.isVirtual(VK_BACKTAB) || key.shift();
    const HWND next = NextTabItem(dialog, focusItem, backwards);
    if (next != NULLHANDLE) FocusDialogItem(next);
    // Tab is used up even when there is no item to go to.
    return true;
  }
  if (key.isVirtual(VK_ESC)) {
    // Posted, so the key's handling is over before the command can dismiss the dialog.
    WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    return true;
  }
  if (key.isVirtual(VK_ENTER) || key.isVirtual(VK_NEWLINE)) {
    const HWND button = EnterButton(dialog, focusItem);
    if (button == NULLHANDLE) return false;
    WinSendMsg(button, BM_CLICK, nullptr, nullptr);
    return true;
  }
  if (!IsMnemonicKey(key)) return false;
  const HWND target = MnemonicTarget(dialog, static_cast<char>(key.character));
  if (target == NULLHANDLE) return false;
  ActivateMnemonic(target);
  return true;
}

}  // namespace pm
