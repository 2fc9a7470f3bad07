/*
 * Moves the focus to a menu bar and back, using focusBack as the shared memory: StartMenuMode sets
 * it, EndMenuMode reads it and MenuModeLost clears it.
 */
#include "platform/pm/menu/menumode.h"

#include "platform/pm/system/system.h"

namespace pm {

bool StartMenuMode(HWND menu, MenuObject& object) {
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  // Returning here keeps focusBack from being overwritten with the menu itself.
  if (focus == menu) return true;
  HWND frame = WinQueryWindow(menu, QW_PARENT);
  {
    Lock lock(Sys().mutex);
    if (focus == NULLHANDLE || !Sys().isAncestorOrSelf(frame, focus)) return false;
  }
  object.focusBack = focus;
  return WinSetFocus(HWND_DESKTOP, menu) != FALSE;
}

void EndMenuMode(HWND menu, MenuObject& object) {
  // If the focus has already gone elsewhere, it is not pulled back.
  if (WinQueryFocus(HWND_DESKTOP) != menu) return;
  const HWND back = WinIsWindow(NULLHANDLE, object.focusBack) ? object.focusBack
                                                              : WinQueryWindow(menu, QW_PARENT);
  WinSetFocus(HWND_DESKTOP, back);
}

void MenuModeLost(HWND menu, MenuObject& object) {
  const HWND back = object.focusBack;
  object.focusBack = NULLHANDLE;
  if (back == NULLHANDLE) return;
  Lock lock(Sys().mutex);
  Window* top = Sys().find(Sys().topLevelOf(menu));
  // Replaced only while the saved focus is still the menu and the earlier window still exists.
  if (top != nullptr && top->focusSave == menu && Sys().find(back) != nullptr)
    top->focusSave = back;
}

}  // namespace pm
