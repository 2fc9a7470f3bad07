/*
 * Keeps one state per dialog window and routes the window's messages by it. DialogWindowProc finds
 * the state, calls the dialog's own procedure, or WinDefDlgProc without one, and drops the state
 * after WM_DESTROY. The mutex guards the map but not the states handed out by pointer.
 */
#include "platform/pm/dialog/table.h"

namespace pm {

DialogTable& DialogTable::Instance() {
  static DialogTable table;
  return table;
}

DialogState* DialogTable::add(HWND hwnd) {
  std::lock_guard lock(mutex_);
  auto& state = states_[hwnd];
  // Replaces any earlier state for the handle. The state lives on the heap, so its pointer stays
  // valid while the map grows.
  state = std::make_unique<DialogState>();
  return state.get();
}

DialogState* DialogTable::find(HWND hwnd) {
  std::lock_guard lock(mutex_);
  const auto it = states_.find(hwnd);
  return it == states_.end() ? nullptr : it->second.get();
}

void DialogTable::remove(HWND hwnd) {
  // Declared before the lock, so the state is freed after the mutex is released.
  std::unique_ptr<DialogState> gone;
  std::lock_guard lock(mutex_);
  const auto it = states_.find(hwnd);
  if (it == states_.end()) return;
  gone = std::move(it->second);
  states_.erase(it);
}

MRESULT DialogWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  const DialogState* state = DialogTable::Instance().find(hwnd);
  if (state == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  const PFNWP proc = state->dialogProc ? state->dialogProc : WinDefDlgProc;
  const MRESULT result = proc(hwnd, msg, mp1, mp2);
  // Removed only after the procedure has run, so it can still use the state during WM_DESTROY.
  if (msg == WM_DESTROY) DialogTable::Instance().remove(hwnd);
  return result;
}

const DlgTemplateDef* DialogTemplateOf(HWND dialog) {
  const DialogState* state = DialogTable::Instance().find(dialog);
  return state ? state->dialogTemplate : nullptr;
}

const DlgItemDef* DialogItemTemplateOf(HWND control) {
  const DialogState* state = DialogTable::Instance().find(WinQueryWindow(control, QW_PARENT));
  if (state == nullptr) return nullptr;
  for (const auto& [hwnd, item] : state->items) {
    if (hwnd == control) return item;
  }
  return nullptr;
}

bool IsModalDialog(HWND dialog) {
  const DialogState* state = DialogTable::Instance().find(dialog);
  return state != nullptr && state->modal;
}

}  // namespace pm
