#pragma once
// The user's actions as core input: each queues one closure for the UI thread
// (platform/driver/input.h), which performs it through the window system's procedures, between
// window procedures. Values are copied; the windows may be gone by then, which the core answers
// with nothing done.

#include <string>

#include "platform/pm/pmmle.h"
#include "platform/pm/pmwin.h"

namespace pm::qt::input {

// One key press (or release, with KC_KEYUP) as WM_CHAR for the window with the core's focus,
// after the frame's accelerators.
void Key(USHORT flags, USHORT character, USHORT virtualKey, UCHAR scanCode);
void Close(HWND frame);
// The user moved or sized a window (a frame): its new rectangle in the core's terms.
void Place(HWND hwnd, LONG x, LONG y, LONG cx, LONG cy);
// SWP_MINIMIZE, SWP_MAXIMIZE or SWP_RESTORE.
void SetFrameState(HWND frame, ULONG state);
void Focus(HWND hwnd);
// The user made the frame's window the active one: the window system activates the frame, which
// gives the focus back to the window in it that had it last.
void Activate(HWND frame);
// A submenu (of the menu bar or a pop-up menu) is about to open.
void MenuOpening(HWND submenu);
void MenuItemChosen(HWND menu, USHORT id);
void MenuDismissed(HWND menu);
void ButtonPressed(HWND button);
void RightButton(HWND hwnd, LONG x, LONG y);
void NotebookTab(HWND notebook, ULONG pageId);
void NotebookPageButton(HWND notebook, bool forward);
void MleTyped(HWND mle, std::string bytes);
void MleSelected(HWND mle, IPT anchor, IPT cursor);
// The user chose an item of a drop-down list.
void ComboSelected(HWND combo, LONG index);

}  // namespace pm::qt::input
