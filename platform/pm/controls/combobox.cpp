/*
 * Implements the combo box window class as an item list whose selected text doubles as the window
 * text. ComboBoxProc applies the LM_ messages to the ComboBox attached at WM_CREATE and ends each
 * change in Finish, which brings the text, the driver and the owner up to date. A choice by key or
 * through ChooseComboBoxItem is sent as LM_SELECTITEM, so it takes the same path as a selection
 * made by the program.
 */
#include "platform/pm/controls/combobox.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/driver/driver.h"
#include "platform/pm/controls/controlsupport.h"
#include "platform/pm/input/keyevent.h"
#include "platform/pm/system/notify.h"

namespace pm {

namespace {

LONG IndexOf(MPARAM mp) {
  // An index travels in 16 bits, and the cast to SHORT restores its sign: 0xFFFF becomes -1, not
  // 65535, so that it can match LIT_NONE.
  return static_cast<SHORT>(SHORT1FROMMP(mp));
}

MRESULT FromIndex(LONG index) {
  return MRFROMLONG(static_cast<ULONG>(index));
}

bool DropDownList(HWND hwnd) {
  // A style with neither editable bit counts as a drop-down list, even when it names no kind at
  // all.
  return (WinQueryWindowULong(hwnd, QWL_STYLE) & (CBS_SIMPLE | CBS_DROPDOWN)) == 0;
}

void ShowSelection(HWND hwnd, const ComboBox& box) {
  const std::optional<std::size_t> selection = box.list().selection();
  StoreWindowText(hwnd, selection ? box.list().items()[*selection] : std::string());
}

// After any change of the list: the window text shows the selection, the driver redraws, and
// the owner hears when another item, or none, became selected. Insertions and deletions before
// the selected item move its index but leave it selected.
MRESULT Finish(HWND hwnd, const ComboBox& box, bool selectionChanged, MRESULT result) {
  ShowSelection(hwnd, box);
  NotifyChanged(hwnd, kChangeContents);
  if (selectionChanged) NotifyOwner(hwnd, CBN_LBSELECT);
  return result;
}

MRESULT QueryItemText(const ComboBox& box, MPARAM mp1, MPARAM mp2) {
  // The first half of mp1 is the item's index, the second the size of the buffer with its
  // terminating null.
  const LONG cchMax = SHORT2FROMMP(mp1);
  auto* buffer = static_cast<char*>(mp2);
  if (buffer == nullptr || cchMax <= 0) return MRFROMLONG(0);
  // Set before the lookup, so that a caller with a bad index finds an empty string and not old
  // bytes.
  buffer[0] = '\0';
  const std::string* item = box.list().item(IndexOf(mp1));
  if (item == nullptr) return MRFROMLONG(0);
  // One byte stays free for the null: a buffer of 5 gets "Prin" of "Printer", and the result is 4.
  const std::size_t length = std::min(item->size(), static_cast<std::size_t>(cchMax - 1));
  std::memcpy(buffer, item->data(), length);
  buffer[length] = '\0';
  return MRFROMLONG(static_cast<ULONG>(length));
}

std::string TextOf(MPARAM mp) {
  const auto* text = static_cast<const char*>(mp);
  return text != nullptr ? std::string(text) : std::string();
}

// Up, Down, Home, End and an item's first letter; the index to select, or nullopt.
std::optional<LONG> KeyTarget(const ListItems& list, const KeyEvent& key) {
  const LONG count = static_cast<LONG>(list.count());
  if (count == 0) return std::nullopt;
  // With -1 for no selection the arrows need no special case: Down gives 0, and Up is held at 0.
  const LONG current = list.selection() ? static_cast<LONG>(*list.selection()) : -1;
  if ((key.flags & KC_VIRTUALKEY) != 0) {
    switch (key.virtualKey) {
      case VK_UP:
        // Alt with an arrow has no target, so WM_CHAR passes the key on.
        return key.alt() ? std::nullopt : std::optional<LONG>(std::max<LONG>(current - 1, 0));
      case VK_DOWN:
        return key.alt() ? std::nullopt : std::optional<LONG>(std::min(current + 1, count - 1));
      case VK_HOME:
        return 0;
      case VK_END:
        return count - 1;
      default:
        break;
    }
  }
  if (!key.typesCharacter() || key.character == ' ') return std::nullopt;
  const std::string letter(1, static_cast<char>(key.character));
  // Starts after the current item, wraps round and tries the current one last, so repeated presses
  // of a letter step through its items. With 4 items and index 2 selected the order is 3, 0, 1, 2;
  // with none selected, (-1 + 1 + 4) % 4 starts at 0.
  for (LONG step = 1; step <= count; ++step) {
    const LONG index = (current + step + count) % count;
    const std::string& item = list.items()[static_cast<std::size_t>(index)];
    if (!item.empty() && CompareItemTexts(item.substr(0, 1), letter) == 0) return index;
  }
  return std::nullopt;
}

MRESULT Create(HWND hwnd) {
  SetWindowObject(hwnd, std::make_unique<ComboBox>());
  StoreWindowText(hwnd, std::string());
  return MRFROMLONG(FALSE);
}

}  // namespace

const ComboBox* ComboBoxOf(HWND hwnd) {
  return GetWindowObjectAs<ComboBox>(hwnd);
}

void ChooseComboBoxItem(HWND hwnd, LONG index) {
  // Only the user is held off by a disabled box; LM_SELECTITEM sent by the program still works.
  if (ComboBoxOf(hwnd) == nullptr || !WinIsWindowEnabled(hwnd)) return;
  WinSendMsg(hwnd, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(index)), MPFROMLONG(TRUE));
}

MRESULT ComboBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return Create(hwnd);
  ComboBox* box = GetWindowObjectAs<ComboBox>(hwnd);
  if (box == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case LM_INSERTITEM: {
      const LONG index = box->list().insert(IndexOf(mp1), TextOf(mp2));
      return Finish(hwnd, *box, false, FromIndex(index));
    }
    case LM_DELETEITEM: {
      // Noted before the removal, since afterwards a lost selection looks the same as one that
      // never was.
      const bool hadSelection = box->list().selection().has_value();
      box->list().remove(IndexOf(mp1));
      const bool lost = hadSelection && !box->list().selection();
      return Finish(hwnd, *box, lost, MRFROMLONG(static_cast<ULONG>(box->list().count())));
    }
    case LM_DELETEALL: {
      const bool hadSelection = box->list().selection().has_value();
      box->list().clear();
      return Finish(hwnd, *box, hadSelection, MRFROMLONG(TRUE));
    }
    case LM_SETITEMTEXT: {
      // The renamed item may be the selected one, so Finish refreshes the window text, but the
      // owner is not told because the selection stays.
      const bool done = box->list().setText(IndexOf(mp1), TextOf(mp2));
      return Finish(hwnd, *box, false, MRFROMLONG(done ? TRUE : FALSE));
    }
    case LM_SELECTITEM: {
      const std::optional<std::size_t> before = box->list().selection();
      const LONG index = IndexOf(mp1);
      const bool selected = LONGFROMMP(mp2) != 0;
      bool done = true;
      // LIT_NONE with FALSE clears whatever is selected, and succeeds even when nothing is. The
      // list is given the actual index, as LIT_NONE names no item.
      if (index == LIT_NONE && !selected) {
        if (before) box->list().select(static_cast<LONG>(*before), false);
      } else {
        done = box->list().select(index, selected);
      }
      // Judged by the outcome, not the request: selecting the item already selected sends no
      // CBN_LBSELECT.
      const bool moved = before != box->list().selection();
      return Finish(hwnd, *box, moved, MRFROMLONG(done ? TRUE : FALSE));
    }
    case LM_QUERYSELECTION:
      return FromIndex(box->list().selection() ? static_cast<LONG>(*box->list().selection())
                                               : LIT_NONE);
    case LM_QUERYITEMCOUNT:
      return MRFROMLONG(static_cast<ULONG>(box->list().count()));
    case LM_QUERYITEMTEXT:
      return QueryItemText(*box, mp1, mp2);
    case LM_QUERYITEMTEXTLENGTH: {
      const std::string* item = box->list().item(IndexOf(mp1));
      // LIT_ERROR tells a missing item from an empty one, whose length is 0; LM_QUERYITEMTEXT
      // returns 0 for both.
      return item ? MRFROMLONG(static_cast<ULONG>(item->size())) : FromIndex(LIT_ERROR);
    }
    case WM_SETWINDOWPARAMS:
      // A drop-down list shows its selection; only the editable kinds take a text.
      if (DropDownList(hwnd) && TextOfWindowParams(mp1)) return MRFROMLONG(FALSE);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_CHAR: {
      const KeyEvent key = KeyEvent::From(mp1, mp2);
      if (key.up()) return MRFROMLONG(FALSE);
      // A key with a target counts as handled even if the selection does not move, as with Up on
      // the first item.
      if (const std::optional<LONG> target = KeyTarget(box->list(), key)) {
        ChooseComboBoxItem(hwnd, *target);
        return MRFROMLONG(TRUE);
      }
      return PassKeyOn(hwnd, mp1, mp2);
    }
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm
