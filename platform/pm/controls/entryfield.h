#pragma once
// The single-line entry field (class WC_ENTRYFIELD). Its text never exceeds its limit
// (EM_SETTEXTLIMIT, 32 bytes until set), whether typed, pasted or set with WinSetWindowText.
// Every change of the text sets the changed flag (read and cleared by EM_QUERYCHANGED) and sends
// WM_CONTROL EN_CHANGE to the owner. Keys it does not use (Tab, Enter, Esc, Alt+letter) go on
// to the owner.
//
// The user's input arrives as WM_CHAR: printable characters are typed over the selection;
// Backspace, Delete, Left, Right, Home and End edit and move (with Shift they select); Shift+
// Delete cuts, Ctrl+Insert copies and Shift+Insert pastes. As on the desktop, Ctrl+X, Ctrl+C
// and Ctrl+V cut, copy and paste too, Ctrl+A selects all, Ctrl+Z takes back the last edit made
// with a key (again, it brings it back), and Ctrl+Left, Ctrl+Right, Ctrl+Backspace and
// Ctrl+Delete step and delete by word. The Shift keys' selections, Ctrl+A's and the mouse's
// become the primary selection, which a middle click pastes (the keys paste the clipboard).

#include <cstddef>
#include <optional>

#include "platform/pm/controls/edittext.h"
#include "platform/pm/window/windowobject.h"

namespace pm {

class EntryField final : public WindowObject {
 public:
  const EditText& edit() const { return edit_; }
  EditText& edit() { return edit_; }
  bool changed() const { return changed_; }
  void setChanged(bool changed) { changed_ = changed; }
  // The text before the last edit made with a key, which Ctrl+Z brings back.
  std::optional<EditText>& undo() { return undo_; }

 private:
  EditText edit_;
  bool changed_ = false;
  std::optional<EditText> undo_;
};

// nullptr when the window is no entry field.
const EntryField* EntryFieldOf(HWND hwnd);

// Messages of ours that carry the mouse's input to the field's procedure.
constexpr ULONG EM_INPUTSELECT = 0x0150;       // mp1: anchor and cursor
constexpr ULONG EM_INPUTMIDDLECLICK = 0x0151;  // mp1: the position clicked

// What the user does with the mouse, for drivers and the test automation (inside an input
// closure on the UI thread): a selection made, which the field takes the focus for and which
// becomes the primary selection; and the middle button clicked at a position, which moves the
// cursor there and pastes the primary selection as a paste does.
void SelectEntryFieldText(HWND field, std::size_t anchor, std::size_t cursor);
void MiddleClickEntryField(HWND field, std::size_t at);

MRESULT EntryFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pm
