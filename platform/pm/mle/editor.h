#pragma once
// The editing model of an MLE: text and selection, the changed flag, the two colours and the
// one-level undo. No window is involved; the MLE's window procedure maps messages and the
// user's keys onto it.
//
// What enters the undo record: the user's typing and deleting (one MLM_TYPING record for a run
// of keys without a cursor move in between), MLM_CUT, MLM_PASTE and MLM_CLEAR, whether the user
// or the program asks for them (the Edit menu sends them), and MLM_SETTEXTCOLOR and
// MLM_SETBACKCOLOR when they change the colour (setting the colour in effect changes nothing and
// keeps the record, so a Cancel-free "apply all colours" still leaves the real change undoable).
// A program's load of text replaces the record with nothing to undo: MLM_IMPORT (even of zero
// bytes) and setting the window text. So after a load a card's editor can never undo into the
// text of the card shown before.
//
// The changed flag is set by every change of the text, by the user or by a message, and by an
// undo that changes the text; colour changes leave it alone.

#include <string>
#include <string_view>

#include "platform/pm/mle/text.h"

namespace pm {

// The one undoable operation. Undo swaps the state the record keeps with the current one, so the
// record then holds what a second undo restores (a redo) and names the same operation.
struct MleUndoRecord {
  enum class Kind { kNone, kText, kTextColor, kBackColor };

  Kind kind = Kind::kNone;
  ULONG operation = 0;  // MLM_CUT, MLM_PASTE, MLM_CLEAR, MLM_TYPING, MLM_SETTEXTCOLOR ...
  bool undone = false;  // true after an undo: the next undo redoes
  MleSnapshot text;     // for kText
  LONG color = 0;       // for the colour kinds

  bool empty() const { return kind == Kind::kNone; }
};

class MleEditor {
 public:
  const MleText& text() const { return text_; }
  bool changed() const { return changed_; }
  bool setChanged(bool changed);  // returns the previous flag
  LONG textColor() const { return textColor_; }
  LONG backColor() const { return backColor_; }
  const MleUndoRecord& undoRecord() const { return undo_; }

  bool setLimit(ULONG limit) { return text_.setLimit(limit); }
  void select(IPT anchor, IPT cursor);

  // A program's load: inserts at, cut to the limit; returns the number of bytes inserted.
  ULONG import(IPT at, std::string_view bytes);
  // Replaces the whole text, cut to the limit, with the cursor at its start.
  void setWholeText(std::string_view bytes);

  // Edits that enter the undo record. cut and clear delete the selection; paste replaces it
  // with as much of bytes as fits. Each returns false when it changed nothing.
  bool cut(std::string& removed);
  bool clear();
  ULONG paste(std::string_view bytes);
  bool setTextColor(LONG color);
  bool setBackColor(LONG color);

  // The user's keys. type replaces the selection with bytes, cut to what fits, and returns the
  // number inserted. backspace deletes the selection or the byte before the cursor, deleteKey
  // the selection or the byte after it.
  ULONG type(std::string_view bytes);
  bool backspace();
  bool deleteKey();
  // Moves the cursor; with extend the anchor stays, selecting what lies between.
  void moveCursor(IPT to, bool extend);

  // 0 when nothing can be undone; else the operation in the high 16 bits and in the low 16 bits
  // kUndo, or kRedo right after an undo.
  static constexpr USHORT kUndo = 1;
  static constexpr USHORT kRedo = 2;
  ULONG queryUndo() const;
  bool undo();
  void resetUndo();

 private:
  void recordText(ULONG operation);
  bool replaceSelection(ULONG operation, std::string_view bytes, ULONG& inserted);
  bool deleteRange(IPT from, IPT to);
  bool setColor(LONG& slot, LONG color, MleUndoRecord::Kind kind, ULONG operation);

  MleText text_;
  bool changed_ = false;
  LONG textColor_ = CLR_BLACK;
  LONG backColor_ = CLR_WHITE;
  MleUndoRecord undo_;
  bool typingRun_ = false;  // the record is the open MLM_TYPING run that further keys extend
};

}  // namespace pm
