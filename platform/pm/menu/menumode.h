#pragma once
// Menu mode: a menu bar the user entered from the keyboard holds the focus, so the keys move
// along it and reach no other window, until it gives the focus back to the window it took it
// from.

#include "platform/pm/menu/menuobject.h"

namespace pm {

// MM_STARTMENUMODE: the menu takes the focus from the window in its own frame that has it. False
// when the focus is in another window.
bool StartMenuMode(HWND menu, MenuObject& object);
// MM_ENDMENUMODE: the focus goes back to the window the menu took it from, or to its frame when
// that window is gone.
void EndMenuMode(HWND menu, MenuObject& object);
// The menu lost the focus: when it went to another frame, the menu's frame gives the focus back
// to the window the menu took it from once it is active again.
void MenuModeLost(HWND menu, MenuObject& object);

}  // namespace pm
