/*
 * Maps a key press to an edit, a cursor move or a command on the Mle. HandleMleKey tries the
 * virtual key first, then the shortcuts, then the plain character, and returns false when none of
 * them takes the key, so that the window procedure can pass it on. Deletions and moves go to
 * MleEditor and are reported from here, while clipboard, undo and typing go through the shared
 * commands, which do their own reporting.
 */
#include "platform/pm/mle/keys.h"

#include "platform/driver/driver.h"
#include "platform/pm/input/editkeys.h"
#include "platform/pm/mle/commands.h"

namespace pm {

namespace {

bool Move(Mle& mle, IPT to, bool extend) {
  mle.editor().moveCursor(to, extend);
  mle.changed(kChangeContents);
  // A plain move leaves the primary selection as it was; extending offers the newly selected text.
  if (extend) MleOfferSelection(mle);
  return true;
}

// Finishes a deleting key. The key counts as taken even when there was nothing to delete, but then
// the driver is not told. The alarm here does not prevent an edit, so callers check readOnly()
// before they call the editor.
bool Edit(Mle& mle, bool changedText) {
  if (mle.readOnly()) {
    WinAlarm(HWND_DESKTOP, WA_WARNING);
    return true;
  }
  if (changedText) mle.changed(kChangeContents);
  return true;
}

// Deletes the selection, or what lies between the cursor and the position.
bool DeleteTo(Mle& mle, IPT to) {
  const MleText& text = mle.editor().text();
  if (mle.readOnly()) return Edit(mle, false);
  if (!text.hasSelection()) {
    // With the target at the cursor nothing would be selected, and backspace() below would delete
    // the byte before the cursor instead.
    if (to == text.cursor()) return true;
    mle.editor().select(text.cursor(), to);
  }
  return Edit(mle, mle.editor().backspace());
}

bool Shortcut(Mle& mle, EditShortcut shortcut) {
  switch (shortcut) {
    case EditShortcut::kCopy:
      MleCopy(mle);
      return true;
    case EditShortcut::kCut:
      MleCut(mle);
      return true;
    case EditShortcut::kPaste:
      MlePaste(mle);
      return true;
    case EditShortcut::kUndo:
      MleUndo(mle);
      return true;
    case EditShortcut::kSelectAll:
      mle.editor().select(0, mle.editor().text().length());
      mle.changed(kChangeContents);
      MleOfferSelection(mle);
      return true;
    case EditShortcut::kNone:
      break;
  }
  return false;
}

bool VirtualKey(Mle& mle, USHORT flags, USHORT virtualKey) {
  const MleText& text = mle.editor().text();
  bool shift = (flags & KC_SHIFT) != 0;
  bool ctrl = (flags & KC_CTRL) != 0;
  bool alt = (flags & KC_ALT) != 0;
  IPT at = text.cursor();
  switch (virtualKey) {
    case VK_BACKSPACE:
      if (alt) {
        MleUndo(mle);
        return true;
      }
      if (ctrl) return DeleteTo(mle, static_cast<IPT>(PreviousWordStart(text.text(), at)));
      // The && keeps backspace() from running on a read-only field; Edit then sounds the alarm.
      return Edit(mle, !mle.readOnly() && mle.editor().backspace());
    case VK_DELETE:
      if (shift) {
        MleCut(mle);
        return true;
      }
      if (ctrl) return DeleteTo(mle, static_cast<IPT>(NextWordStart(text.text(), at)));
      return Edit(mle, !mle.readOnly() && mle.editor().deleteKey());
    case VK_INSERT:
      if (shift) MlePaste(mle);
      if (ctrl) MleCopy(mle);
      return shift || ctrl;
    case VK_NEWLINE:
    case VK_ENTER:
      MleType(mle, "\n");
      return true;
    case VK_TAB:
      if ((mle.style() & MLS_IGNORETAB) != 0 || shift || ctrl || alt) return false;
      MleType(mle, "\t");
      return true;
    case VK_LEFT:
      if (ctrl) return Move(mle, static_cast<IPT>(PreviousWordStart(text.text(), at)), shift);
      // A selection collapses to its near end: with 3 to 7 selected, Left goes to 3 and Right to
      // 7, not one step from the cursor.
      if (!shift && text.hasSelection()) return Move(mle, text.selMin(), false);
      return Move(mle, at > 0 ? at - 1 : 0, shift);
    case VK_RIGHT:
      if (ctrl) return Move(mle, static_cast<IPT>(NextWordStart(text.text(), at)), shift);
      if (!shift && text.hasSelection()) return Move(mle, text.selMax(), false);
      return Move(mle, at < text.length() ? at + 1 : at, shift);
    case VK_UP:
      return Move(mle, text.lineAbove(at), shift);
    case VK_DOWN:
      return Move(mle, text.lineBelow(at), shift);
    case VK_HOME:
      return Move(mle, ctrl ? 0 : text.lineStart(at), shift);
    case VK_END:
      return Move(mle, ctrl ? text.length() : text.lineEnd(at), shift);
    default:
      return false;
  }
}

}  // namespace

bool HandleMleKey(Mle& mle, USHORT flags, USHORT character, USHORT virtualKey) {
  // Key releases are ignored, otherwise one press would act twice.
  if ((flags & KC_KEYUP) != 0) return false;
  if ((flags & KC_VIRTUALKEY) != 0 && VirtualKey(mle, flags, virtualKey)) return true;
  if (Shortcut(mle, EditShortcutOf(KeyEvent{flags, character, virtualKey}))) return true;
  if ((flags & KC_CHAR) == 0 || (flags & (KC_CTRL | KC_ALT)) != 0) return false;
  char byte = static_cast<char>(character & 0xFF);
  // Compared as unsigned because char may be signed: 0x82 would then be negative and be refused as
  // a control character.
  if (static_cast<unsigned char>(byte) < 0x20 && byte != '\t') return false;
  MleType(mle, std::string_view(&byte, 1));
  return true;
}

}  // namespace pm
