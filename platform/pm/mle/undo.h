#pragma once
// The MLE's one undoable operation. Undo swaps the state the record keeps with the current one,
// so the record then holds what a second undo restores (a redo) and names the same operation.

#include "platform/pm/mle/text.h"

namespace pm {

struct MleUndoRecord {
  enum class Kind { kNone, kText, kTextColor, kBackColor };

  Kind kind = Kind::kNone;
  ULONG operation = 0;  // MLM_CUT, MLM_PASTE, MLM_CLEAR, MLM_TYPING, MLM_SETTEXTCOLOR ...
  bool undone = false;  // true after an undo: the next undo redoes
  MleSnapshot text;     // for kText
  LONG color = 0;       // for the colour kinds

  bool empty() const { return kind == Kind::kNone; }
};

}  // namespace pm
