#pragma once
// What the user does to an MLE, for drivers and the test automation. Call these inside an input
// closure (platform/pm/input/inputqueue.h) on the UI thread; they go through the MLE's window
// procedure, so a subclass sees them. Keys reach the MLE as WM_CHAR:
//   characters            typed at the cursor, replacing the selection (Enter types a line feed,
//                         Tab a tab unless MLS_IGNORETAB)
//   Backspace / Delete    delete the selection, else the byte before / after the cursor
//   arrows, Home, End     move the cursor (Ctrl+Home/End: start/end of the text); with Shift
//                         they extend the selection
//   Shift+Delete, Ctrl+Insert, Shift+Insert, Alt+Backspace   cut, copy, paste, undo (these and
//                         Ctrl+V paste the clipboard, never the primary selection)
//   Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+Z, Ctrl+A                    cut, copy, paste, undo, select all
//   Ctrl+Left / Right     by word; Ctrl+Backspace / Delete delete to the word's start

#include <string_view>

#include "platform/pm/pmmle.h"

namespace pm {

// Messages of ours that carry a user's input to the MLE's procedure.
constexpr ULONG MLM_INPUTTEXT = 0x01E1;         // mp1: the bytes, mp2: their number
constexpr ULONG MLM_INPUTSELECT = 0x01E2;       // mp1: anchor, mp2: cursor (a mouse selection)
constexpr ULONG MLM_INPUTREFUSED = 0x01E3;      // typed characters the code page does not hold
constexpr ULONG MLM_INPUTMIDDLECLICK = 0x01E4;  // mp1: the position clicked

// Types bytes (code page 437) at the cursor as the user does; returns the number that fitted.
ULONG TypeMleText(HWND mle, std::string_view bytes);
// One key press as WM_CHAR: a virtual key with KC_SHIFT, KC_CTRL or KC_ALT in modifiers.
BOOL PressMleKey(HWND mle, USHORT virtualKey, USHORT modifiers = 0);
// A selection made with the mouse: the MLE takes the focus, and the selection becomes the
// primary one.
void SelectMleText(HWND mle, IPT anchor, IPT cursor);
// The middle button clicked at a position of the text: the MLE takes the focus, the cursor goes
// there and the primary selection is pasted as a paste is (the alarm, the limit, undo).
void MiddleClickMle(HWND mle, IPT at);
// The user typed characters code page 437 does not hold: nothing is typed, the alarm sounds.
void RefuseMleText(HWND mle);

}  // namespace pm
