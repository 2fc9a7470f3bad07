/*
 * Runs the entry field by turning messages into edits of its EditText. Keys come through WM_CHAR
 * to HandleKey, and the mouse through the two EM_INPUT messages. An edit that changes the text
 * ends in TextEdited, which brings the flag, the window's stored text and the owner up to date,
 * while a mere cursor or selection move ends in SelectionMoved. HandleKey and MiddleClick also
 * save the state before the edit for Ctrl+Z.
 */
#include "platform/pm/controls/entryfield.h"

#include <memory>

#include "platform/driver/driver.h"
#include "platform/pm/clipboard/clipboard.h"
#include "platform/pm/controls/controlsupport.h"
#include "platform/pm/input/editkeys.h"
#include "platform/pm/system/notify.h"

namespace pm {

namespace {

bool ReadOnly(HWND hwnd) {
  return (WinQueryWindowULong(hwnd, QWL_STYLE) & ES_READONLY) != 0;
}

// After an edit: the core's copy of the text, the changed flag and the owner's notice.
void TextEdited(HWND hwnd, EntryField& field) {
  // The owner is told last, so that a text or changed flag it queries while handling EN_CHANGE is
  // already the new one.
  field.setChanged(true);
  StoreWindowText(hwnd, field.edit().text());
  NotifyChanged(hwnd, kChangeContents);
  NotifyOwner(hwnd, EN_CHANGE);
}

void SelectionMoved(HWND hwnd) {
  NotifyChanged(hwnd, kChangeContents);
}

void Copy(const EntryField& field) {
  if (field.edit().hasSelection()) SetClipboardText(field.edit().selectedText());
}

// Characters code page 437 cannot hold are left out with the alarm, and the owner is told once
// for the whole paste.
bool PasteText(HWND hwnd, EntryField& field, const ClipboardPaste& paste) {
  if (paste.dropped) {
    WinAlarm(HWND_DESKTOP, WA_WARNING);
    PostNoticeToOwner(hwnd, EN_CHARSLEFTOUT);
  }
  if (!paste.text) return false;
  // A single-line field takes the text's first line.
  return field.edit().replaceSelection(paste.text->substr(0, paste.text->find_first_of("\r\n")));
}

bool Paste(HWND hwnd, EntryField& field) {
  return PasteText(hwnd, field, ClipboardTextToPaste());
}

void OfferSelection(const EntryField& field) {
  OfferPrimarySelection(field.edit().selectedText());
}

// The middle button: the cursor goes to the position and the primary selection is pasted there;
// Ctrl+Z takes both back.
void MiddleClick(HWND hwnd, EntryField& field, std::size_t at) {
  // Copied before the cursor moves, so that undo restores the old cursor and selection as well as
  // the text.
  const EditText before = field.edit();
  field.edit().moveCursor(at, false);
  SelectionMoved(hwnd);
  // A read-only field still moves its cursor, and a paste that changes nothing leaves the earlier
  // undo in place.
  if (ReadOnly(hwnd) || !PasteText(hwnd, field, PrimarySelectionToPaste())) return;
  field.undo() = before;
  TextEdited(hwnd, field);
}

// The editing keys; false for a key the field leaves to its owner.
bool HandleKey(HWND hwnd, EntryField& field, const KeyEvent& key) {
  EditText& edit = field.edit();
  const bool writable = !ReadOnly(hwnd);
  // Taken before any branch runs, since deleteTo alters the selection before it edits.
  const EditText before = edit;
  auto edited = [&](bool changed) {
    // A key that changed nothing is still used up: Backspace at the start of the text does not go
    // on to the owner.
    if (!changed) return true;
    field.undo() = before;
    TextEdited(hwnd, field);
    return true;
  };
  // Deletes the selection, or what lies between the cursor and the position.
  auto deleteTo = [&](std::size_t position) {
    if (!writable) return true;
    // With the cursor at 9 and the word start at 4, this selects 4 to 9 for the deletion. If both
    // are equal, nothing is selected and the edit reports no change.
    if (!edit.hasSelection()) edit.select(position, edit.cursor());
    return edited(edit.replaceSelection({}));
  };
  switch (EditShortcutOf(key)) {
    case EditShortcut::kCopy:
      Copy(field);
      return true;
    case EditShortcut::kCut:
      // A read-only field still copies; only the deletion needs it writable.
      Copy(field);
      return edited(writable && edit.replaceSelection({}));
    case EditShortcut::kPaste:
      return edited(writable && Paste(hwnd, field));
    case EditShortcut::kUndo:
      if (!writable || !field.undo()) return true;
      // The swap keeps the state being left in the undo slot, which is how a second Ctrl+Z brings
      // it back.
      std::swap(edit, *field.undo());
      TextEdited(hwnd, field);
      return true;
    case EditShortcut::kSelectAll:
      edit.select(0, edit.text().size());
      SelectionMoved(hwnd);
      OfferSelection(field);
      return true;
    case EditShortcut::kNone:
      break;
  }
  auto moved = [&](std::size_t position) {
    // Without Shift the anchor follows the cursor, which drops any selection.
    edit.moveCursor(position, key.shift());
    SelectionMoved(hwnd);
    if (key.shift()) OfferSelection(field);
    return true;
  };
  if ((key.flags & KC_VIRTUALKEY) != 0) {
    switch (key.virtualKey) {
      case VK_BACKSPACE:
        if (key.alt()) return false;
        if (key.ctrl()) return deleteTo(PreviousWordStart(edit.text(), edit.cursor()));
        return edited(writable && edit.deleteBackward());
      case VK_DELETE:
        if (key.shift()) {
          Copy(field);
          return edited(writable && edit.replaceSelection({}));
        }
        if (key.ctrl()) return deleteTo(NextWordStart(edit.text(), edit.cursor()));
        return edited(writable && edit.deleteForward());
      case VK_INSERT:
        if (key.ctrl()) {
          Copy(field);
          return true;
        }
        if (key.shift()) return edited(writable && Paste(hwnd, field));
        // Insert alone has no use here and goes on to the owner.
        return false;
      case VK_LEFT:
        if (key.ctrl()) return moved(PreviousWordStart(edit.text(), edit.cursor()));
        // Zero needs its own case: positions are unsigned, so 0 - 1 would wrap to a huge value
        // that moveCursor clamps to the end of the text.
        return moved(edit.cursor() == 0 ? 0 : edit.cursor() - 1);
      case VK_RIGHT:
        if (key.ctrl()) return moved(NextWordStart(edit.text(), edit.cursor()));
        // One past the end is allowed here because moveCursor clamps it.
        return moved(edit.cursor() + 1);
      case VK_HOME:
        return moved(0);
      case VK_END:
        return moved(edit.text().size());
      default:
        break;
    }
  }
  if (!key.typesCharacter()) return false;
  // Typed characters are used up even when read-only; passed on, a letter could act as a mnemonic
  // in the dialog.
  if (!writable) return true;
  // This fails only with nothing selected and no room left, so typing over a selection works in a
  // full field.
  if (!edit.replaceSelection(std::string(1, static_cast<char>(key.character)))) {
    WinAlarm(HWND_DESKTOP, WA_WARNING);  // the field is full
    return true;
  }
  return edited(true);
}

MRESULT Create(HWND hwnd, MPARAM mp2) {
  auto field = std::make_unique<EntryField>();
  const auto* create = static_cast<const CREATESTRUCT*>(mp2);
  if (create != nullptr && create->pszText != nullptr) field->edit().setText(create->pszText);
  // Copied out first, because the field is moved from in the next step. The copy is already cut to
  // the default limit.
  const std::string text = field->edit().text();
  SetWindowObject(hwnd, std::move(field));
  StoreWindowText(hwnd, text);
  return MRFROMLONG(FALSE);
}

}  // namespace

const EntryField* EntryFieldOf(HWND hwnd) {
  return GetWindowObjectAs<EntryField>(hwnd);
}

void SelectEntryFieldText(HWND field, std::size_t anchor, std::size_t cursor) {
  // The positions travel as the 16-bit halves of mp1, so they must be below 65536.
  WinSendMsg(field, EM_INPUTSELECT,
             MPFROM2SHORT(static_cast<USHORT>(anchor), static_cast<USHORT>(cursor)), MPVOID);
}

void MiddleClickEntryField(HWND field, std::size_t at) {
  WinSendMsg(field, EM_INPUTMIDDLECLICK, MPFROMSHORT(static_cast<USHORT>(at)), MPVOID);
}

MRESULT EntryFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE) return Create(hwnd, mp2);
  EntryField* field = GetWindowObjectAs<EntryField>(hwnd);
  // Messages that arrive before WM_CREATE has attached the object get the default processing.
  if (field == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  EditText& edit = field->edit();
  switch (msg) {
    case WM_SETWINDOWPARAMS: {
      const std::optional<std::string> text = TextOfWindowParams(mp1);
      if (!text) return WinDefWindowProc(hwnd, msg, mp1, mp2);
      // A text set by the program ends the undo, even if it equals the present one, so Ctrl+Z
      // cannot bring back what preceded it.
      field->undo().reset();
      // Setting the same text sends no EN_CHANGE, so an owner that sets it again while handling
      // the notice starts no loop.
      if (edit.setText(*text)) TextEdited(hwnd, *field);
      return MRFROMLONG(TRUE);
    }
    case EM_SETTEXTLIMIT:
      // A lower limit that cuts the text counts as an edit, with flag and notice.
      if (edit.setLimit(SHORT1FROMMP(mp1))) TextEdited(hwnd, *field);
      return MRFROMLONG(TRUE);
    case EM_QUERYCHANGED: {
      const bool changed = field->changed();
      field->setChanged(false);
      return MRFROMLONG(changed ? TRUE : FALSE);
    }
    case EM_QUERYSEL:
      // Given in ascending order: anchor 5 and cursor 2 answer 2 and 5.
      return MRFROM2SHORT(static_cast<USHORT>(edit.selectionStart()),
                          static_cast<USHORT>(edit.selectionEnd()));
    case EM_SETSEL:
      // Ends past the text are clamped, so 0 and 0xFFFF select everything in a shorter text.
      // Unlike EM_INPUTSELECT, this leaves the focus and the primary selection alone.
      edit.select(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      SelectionMoved(hwnd);
      return MRFROMLONG(TRUE);
    case EM_COPY:
      Copy(*field);
      return MRFROMLONG(TRUE);
    case EM_CUT:
    case EM_CLEAR:
      if (ReadOnly(hwnd)) return MRFROMLONG(FALSE);
      if (msg == EM_CUT) Copy(*field);
      if (edit.replaceSelection({})) TextEdited(hwnd, *field);
      return MRFROMLONG(TRUE);
    case EM_PASTE:
      if (ReadOnly(hwnd)) return MRFROMLONG(FALSE);
      if (Paste(hwnd, *field)) TextEdited(hwnd, *field);
      return MRFROMLONG(TRUE);
    case EM_INPUTSELECT:
      TakeFocus(hwnd);
      edit.select(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      SelectionMoved(hwnd);
      OfferSelection(*field);
      return MRFROMLONG(TRUE);
    case EM_INPUTMIDDLECLICK:
      TakeFocus(hwnd);
      MiddleClick(hwnd, *field, SHORT1FROMMP(mp1));
      return MRFROMLONG(TRUE);
    case WM_CHAR: {
      const KeyEvent key = KeyEvent::From(mp1, mp2);
      // Key releases stop here and are not passed to the owner.
      if (key.up()) return MRFROMLONG(FALSE);
      if (HandleKey(hwnd, *field, key)) return MRFROMLONG(TRUE);
      return PassKeyOn(hwnd, mp1, mp2);
    }
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm
