/*
 * Applies edits, loads and colour changes to one text and two colours while keeping a single undo
 * record. Cut, clear, paste, typing and deleting all run through replaceSelection, which takes a
 * snapshot before it replaces bytes and leaves the cursor behind the new ones. typingRun_ ties
 * successive typing edits to one record; selecting, moving the cursor, loading text, changing a
 * colour or undoing ends the run. Nothing here notifies a window, so callers do that from the
 * return values.
 */
#include "platform/pm/mle/editor.h"

#include <utility>

namespace pm {

bool MleEditor::setChanged(bool changed) {
  return std::exchange(changed_, changed);
}

void MleEditor::select(IPT anchor, IPT cursor) {
  typingRun_ = false;
  text_.select(anchor, cursor);
}

ULONG MleEditor::import(IPT at, std::string_view bytes) {
  resetUndo();
  ULONG n = text_.replace(at, at, bytes);
  if (n > 0) changed_ = true;
  return n;
}

void MleEditor::setWholeText(std::string_view bytes) {
  resetUndo();
  // Taken before the replacement: emptying a field that held text is a change, while setting empty
  // text on an empty field is not.
  bool hadText = text_.length() > 0;
  text_.replace(0, text_.length(), bytes);
  text_.select(0, 0);
  if (hadText || !bytes.empty()) changed_ = true;
}

void MleEditor::recordText(ULONG operation) {
  undo_ = MleUndoRecord{};
  undo_.kind = MleUndoRecord::Kind::kText;
  undo_.operation = operation;
  undo_.text = text_.snapshot();
}

bool MleEditor::replaceSelection(ULONG operation, std::string_view bytes, ULONG& inserted) {
  IPT from = text_.selMin();
  IPT to = text_.selMax();
  inserted = 0;
  if (from == to && bytes.empty()) return false;
  // recordText overwrites the record before it is known whether any byte fits; this copy lets a
  // failed edit leave the earlier undo intact.
  MleUndoRecord saved = undo_;
  // Typing a, b and c in a row takes one snapshot, before the a, so one undo removes all three.
  bool extending = operation == MLM_TYPING && typingRun_;
  if (!extending) recordText(operation);
  inserted = text_.replace(from, to, bytes);
  if (inserted == 0 && from == to) {  // nothing fitted: nothing happened
    undo_ = saved;
    return false;
  }
  text_.select(from + static_cast<IPT>(inserted), from + static_cast<IPT>(inserted));
  changed_ = true;
  typingRun_ = operation == MLM_TYPING;
  return true;
}

bool MleEditor::cut(std::string& removed) {
  removed = text_.selectedText();
  ULONG inserted = 0;
  return !removed.empty() && replaceSelection(MLM_CUT, {}, inserted);
}

bool MleEditor::clear() {
  ULONG inserted = 0;
  return text_.hasSelection() && replaceSelection(MLM_CLEAR, {}, inserted);
}

ULONG MleEditor::paste(std::string_view bytes) {
  ULONG inserted = 0;
  replaceSelection(MLM_PASTE, bytes, inserted);
  return inserted;
}

ULONG MleEditor::type(std::string_view bytes) {
  ULONG inserted = 0;
  replaceSelection(MLM_TYPING, bytes, inserted);
  return inserted;
}

bool MleEditor::deleteRange(IPT from, IPT to) {
  // Selects through text_ directly, because MleEditor::select would end the typing run and give
  // each Backspace an undo record of its own.
  text_.select(from, to);
  ULONG inserted = 0;
  return replaceSelection(MLM_TYPING, {}, inserted);
}

bool MleEditor::backspace() {
  if (text_.hasSelection()) return deleteRange(text_.selMin(), text_.selMax());
  IPT at = text_.cursor();
  return at > 0 && deleteRange(at - 1, at);
}

bool MleEditor::deleteKey() {
  if (text_.hasSelection()) return deleteRange(text_.selMin(), text_.selMax());
  IPT at = text_.cursor();
  return at < text_.length() && deleteRange(at, at + 1);
}

void MleEditor::moveCursor(IPT to, bool extend) {
  typingRun_ = false;
  text_.select(extend ? text_.anchor() : to, to);
}

bool MleEditor::setTextColor(LONG color) {
  return setColor(textColor_, color, MleUndoRecord::Kind::kTextColor, MLM_SETTEXTCOLOR);
}

bool MleEditor::setBackColor(LONG color) {
  return setColor(backColor_, color, MleUndoRecord::Kind::kBackColor, MLM_SETBACKCOLOR);
}

bool MleEditor::setColor(LONG& slot, LONG color, MleUndoRecord::Kind kind, ULONG operation) {
  if (color == slot) return false;
  typingRun_ = false;
  // slot still holds the old colour here, and that is the value undo swaps back in.
  undo_ = MleUndoRecord{kind, operation, false, {}, slot};
  slot = color;
  return true;
}

ULONG MleEditor::queryUndo() const {
  if (undo_.empty()) return 0;
  return MAKEULONG(undo_.undone ? kRedo : kUndo, static_cast<USHORT>(undo_.operation));
}

bool MleEditor::undo() {
  typingRun_ = false;
  switch (undo_.kind) {
    case MleUndoRecord::Kind::kNone:
      return false;
    case MleUndoRecord::Kind::kText: {
      // Taken before restore replaces the text, so that the record can redo afterwards. When
      // restore fails, the record and its undone flag stay as they were.
      MleSnapshot now = text_.snapshot();
      if (!text_.restore(undo_.text)) return false;  // a lowered limit leaves no room for it
      undo_.text = std::move(now);
      changed_ = true;
      break;
    }
    case MleUndoRecord::Kind::kTextColor:
      std::swap(undo_.color, textColor_);
      break;
    case MleUndoRecord::Kind::kBackColor:
      std::swap(undo_.color, backColor_);
      break;
  }
  undo_.undone = !undo_.undone;
  return true;
}

void MleEditor::resetUndo() {
  undo_ = MleUndoRecord{};
  typingRun_ = false;
}

}  // namespace pm
