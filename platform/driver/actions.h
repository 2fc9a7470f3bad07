#pragma once
// Every user action a driver may post. Each queues one input action for the UI thread
// (platform/driver/input.h), which performs it through the core's own user input: the same
// messages PM produces for that action, between window procedures. Values are copied; a window
// gone by then is answered with nothing done. Which part of a window a click hits, whether the
// focus moves and what sounds the alarm are the core's decisions, never the driver's.

#include <string>

#include "platform/pm/pmmle.h"
#include "platform/pm/pmwin.h"
#include "platform/pm/stddlg/fontdialog.h"

namespace pm::post {

// Keys: one press (or release, with KC_KEYUP) as WM_CHAR for the core's focus window, after the
// frame's accelerators.
void Key(USHORT flags, USHORT character, USHORT virtualKey, UCHAR scanCode);

// Text an input method composed, for the core's focus window (code page 437), each character as
// a key press; and characters typed that the code page cannot hold, which are refused.
void Typed(std::string bytes);
void Refused();

// Frames: the close button, the user's move or resize (the core's rectangle), SWP_MINIMIZE,
// SWP_MAXIMIZE or SWP_RESTORE, and activation by the user (the core gives the focus back to the
// window in the frame that had it last).
void Close(HWND frame);
void Place(HWND frame, LONG x, LONG y, LONG cx, LONG cy);
void SetFrameState(HWND frame, ULONG state);
void Activate(HWND frame);

// The mouse: the focus to a window clicked into, the second button pressed at a point (the
// window's coordinates).
void Focus(HWND hwnd);
void RightButton(HWND hwnd, LONG x, LONG y);

// Menus: a submenu about to open, an item chosen, an open pop-up menu closed without a choice,
// F1 on a menu item, and a menu bar entered from the keyboard or left again (in between the
// core gives it the focus).
void MenuOpening(HWND submenu);
void MenuItemChosen(HWND menu, USHORT id);
void MenuDismissed(HWND menu);
void MenuItemHelp(HWND menu, USHORT id);
void MenuBarEntered(HWND menu);
void MenuBarLeft(HWND menu);

// Controls: a push button pressed with the pointer, an item of a drop-down list chosen, a click
// at a point of a notebook (its own coordinates), text typed into an MLE (code page 437), text
// the code page cannot hold, a selection made with the mouse in an MLE or an entry field, and
// the middle button clicked at a position of their text (the driver lays the text out), which
// pastes the primary selection there.
void ButtonPressed(HWND button);
void ComboSelected(HWND combo, LONG index);
void NotebookClick(HWND notebook, LONG x, LONG y);
void MleTyped(HWND mle, std::string bytes);
void MleRefused(HWND mle);
void MleSelected(HWND mle, IPT anchor, IPT cursor);
void MleMiddleClick(HWND mle, IPT at);
void EntryFieldSelected(HWND field, LONG anchor, LONG cursor);
void EntryFieldMiddleClick(HWND field, LONG at);

// Message boxes and the standard dialogs.
void MessageBoxButton(HWND box, ULONG id);
void FileChosen(HWND dialog, std::string fullFile);
void FileDialogCancelled(HWND dialog);
void FileDialogHelp(HWND dialog);
void FontChosen(HWND dialog, const FontChoice& choice);
void FontDialogCancelled(HWND dialog);
void FontDialogHelp(HWND dialog);

// The help window: a link to a panel followed, the contents, the index, back and forward through
// the pages seen, and the window closed.
void HelpLink(HWND help, USHORT panel);
void HelpContents(HWND help);
void HelpIndex(HWND help);
void HelpBack(HWND help);
void HelpForward(HWND help);
void HelpClose(HWND help);

}  // namespace pm::post
