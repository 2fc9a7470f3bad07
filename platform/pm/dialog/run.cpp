/*
 * Shows, runs and dismisses dialogs through the flags in their DialogState. RunDialog disables the
 * owner, shows the dialog and loops until WinDismissDlg sets dismissed or the entry disappears;
 * WinDismissDlg hides the window but does not destroy it. Messages may destroy the dialog at any
 * time, so its state is looked up again after showing it and after the loop.
 */
#include "platform/pm/dialog/run.h"

#include "platform/pm/dialog/navigation.h"
#include "platform/pm/dialog/table.h"
#include "platform/pm/message/modalloop.h"

namespace pm {

namespace {

HWND TopLevelOf(HWND hwnd) {
  if (!WinIsWindow(NULLHANDLE, hwnd)) return NULLHANDLE;
  for (;;) {
    const HWND parent = WinQueryWindow(hwnd, QW_PARENT);
    if (parent == NULLHANDLE || parent == HWND_DESKTOP || parent == HWND_OBJECT) return hwnd;
    hwnd = parent;
  }
}

bool FocusWithin(HWND dialog) {
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  return focus != NULLHANDLE && (focus == dialog || DialogItemOf(dialog, focus) != NULLHANDLE);
}

// Disables the owner's window for as long as it lives, unless something else already has.
class OwnerDisabled {
 public:
  explicit OwnerDisabled(HWND dialog) : owner_(TopLevelOf(WinQueryWindow(dialog, QW_OWNER))) {
    // An owner already disabled, as by an outer modal dialog, is not taken over; otherwise the
    // destructor would enable it while the outer one still runs.
    if (owner_ == dialog || !WinIsWindowEnabled(owner_)) owner_ = NULLHANDLE;
    if (owner_ != NULLHANDLE) WinEnableWindow(owner_, FALSE);
  }
  ~OwnerDisabled() {
    if (owner_ != NULLHANDLE && WinIsWindow(NULLHANDLE, owner_)) WinEnableWindow(owner_, TRUE);
  }
  OwnerDisabled(const OwnerDisabled&) = delete;
  OwnerDisabled& operator=(const OwnerDisabled&) = delete;

 private:
  HWND owner_;
};

}  // namespace

void ShowDialog(HWND dialog) {
  WinShowWindow(dialog, TRUE);
  DialogState* state = DialogTable::Instance().find(dialog);
  if (state == nullptr) return;
  state->everShown = true;
  // firstFocus is used once, so a later showing leaves the focus alone when it is already inside
  // the dialog.
  const HWND first = state->firstFocus;
  state->firstFocus = NULLHANDLE;
  if (first != NULLHANDLE && WinIsWindow(NULLHANDLE, first)) {
    WinSetFocus(HWND_DESKTOP, first);
  } else if (!FocusWithin(dialog)) {
    WinSetFocus(HWND_DESKTOP, dialog);
  }
}

ULONG RunDialog(HWND dialog) {
  DialogState* state = DialogTable::Instance().find(dialog);
  if (state == nullptr) return DID_ERROR;
  // A dialog dismissed while it was being set up ends before it is ever shown.
  if (state->dismissed && !state->everShown) return state->result;
  const HWND previousFocus = WinQueryFocus(HWND_DESKTOP);
  ULONG result = DID_ERROR;
  {
    // The inner scope ends before the focus is given back, so the owner is enabled again by then.
    OwnerDisabled ownerDisabled(dialog);
    // Cleared so that a dialog shown and dismissed earlier can run again instead of ending at
    // once.
    state->dismissed = false;
    state->modal = true;
    ShowDialog(dialog);
    const bool ended = RunModalLoop(NULLHANDLE, [dialog] {
      const DialogState* current = DialogTable::Instance().find(dialog);
      return current == nullptr || current->dismissed;
    });
    // The loop stopped without a dismissal, so the dialog is dismissed as cancelled here, which
    // also hides it.
    if (DialogTable::Instance().find(dialog) != nullptr && !ended) {
      WinDismissDlg(dialog, DID_CANCEL);
    }
    // A destroyed dialog has no state left, and the result stays DID_ERROR.
    if (DialogState* current = DialogTable::Instance().find(dialog)) {
      current->modal = false;
      result = current->result;
    }
  }
  if (previousFocus != NULLHANDLE && WinIsWindow(NULLHANDLE, previousFocus) &&
      !FocusWithin(dialog) && DialogItemOf(dialog, previousFocus) == NULLHANDLE) {
    WinSetFocus(HWND_DESKTOP, previousFocus);
  }
  return result;
}

}  // namespace pm

ULONG WinProcessDlg(HWND dialog) {
  return pm::RunDialog(dialog);
}

BOOL WinDismissDlg(HWND dialog, ULONG result) {
  pm::DialogState* state = pm::DialogTable::Instance().find(dialog);
  if (state == nullptr) return FALSE;
  state->result = result;
  state->dismissed = true;
  // The focus is read before hiding, which may move it.
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  const bool focusInside = focus == dialog || pm::DialogItemOf(dialog, focus) != NULLHANDLE;
  if (focusInside && focus != dialog) state->savedFocus = focus;
  WinShowWindow(dialog, FALSE);
  if (focusInside) {
    // The keyboard goes back to the window that had it in the owner's window, as when the user
    // activates that window again.
    const HWND owner = WinQueryWindow(dialog, QW_OWNER);
    const HWND ownerTop = pm::TopLevelOf(owner);
    if (ownerTop != NULLHANDLE && ownerTop != dialog)
      WinSetWindowPos(ownerTop, HWND_TOP, 0, 0, 0, 0, SWP_ACTIVATE);
    else
      WinSetFocus(HWND_DESKTOP, owner);
  }
  return TRUE;
}
