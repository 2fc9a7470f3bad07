#pragma once
// The combination box (class WC_COMBOBOX) as a drop-down list (CBS_DROPDOWNLIST): a list of
// items of which at most one is selected, and whose window text is the selected item's text,
// empty while none is. The list messages LM_INSERTITEM (at a position, LIT_END or sorted),
// LM_DELETEITEM, LM_DELETEALL, LM_SELECTITEM, LM_QUERYSELECTION, LM_QUERYITEMCOUNT,
// LM_QUERYITEMTEXT, LM_QUERYITEMTEXTLENGTH and LM_SETITEMTEXT work on it; the selection stays
// with its item as items are inserted before it. Each change of the selection sends WM_CONTROL
// CBN_LBSELECT to the owner.
//
// The user selects an item from the list (ChooseComboBoxItem, inside an input closure), or with
// Up, Down, Home, End and an item's first letter while the box has the focus.

#include "platform/pm/controls/listitems.h"
#include "platform/pm/window/windowobject.h"

namespace pm {

class ComboBox final : public WindowObject {
 public:
  const ListItems& list() const { return list_; }
  ListItems& list() { return list_; }

 private:
  ListItems list_;
};

// nullptr when the window is no combination box.
const ComboBox* ComboBoxOf(HWND hwnd);

// The user's choice of the item at the index.
void ChooseComboBoxItem(HWND hwnd, LONG index);

MRESULT ComboBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pm
