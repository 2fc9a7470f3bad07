/*
 * Edits a string through its selection, which runs between anchor_ and cursor_ in either
 * direction. Deletions and insertions go through replaceSelection, which applies the limit; both
 * ends stay within the text.
 */
#include "platform/pm/controls/edittext.h"

#include <algorithm>

namespace pm {

std::string EditText::selectedText() const {
  return text_.substr(selectionStart(), selectionEnd() - selectionStart());
}

bool EditText::setText(const std::string& text) {
  const std::string cut = text.substr(0, std::min(text.size(), limit_));
  const bool changed = cut != text_;
  text_ = cut;
  anchor_ = cursor_ = text_.size();
  return changed;
}

bool EditText::setLimit(std::size_t limit) {
  limit_ = limit;
  if (text_.size() <= limit_) return false;
  text_.resize(limit_);
  // Selecting the old ends again clamps them: cut to 5 bytes, a selection from 2 to 8 becomes 2 to
  // 5.
  select(anchor_, cursor_);
  return true;
}

bool EditText::replaceSelection(const std::string& insert) {
  const std::size_t start = selectionStart();
  const std::size_t removed = selectionEnd() - start;
  // Selected bytes count as free: limit 32, text 30 and 4 selected leave room for 6. The inner min
  // keeps the unsigned subtraction from wrapping.
  const std::size_t room = limit_ - std::min(limit_, text_.size() - removed);
  const std::string fitted = insert.substr(0, std::min(insert.size(), room));
  if (removed == 0 && fitted.empty()) return false;
  text_.replace(start, removed, fitted);
  anchor_ = cursor_ = start + fitted.size();
  return true;
}

bool EditText::deleteBackward() {
  if (!hasSelection()) {
    if (cursor_ == 0) return false;
    // Selects the one byte before the cursor, for replaceSelection to remove.
    anchor_ = cursor_ - 1;
  }
  return replaceSelection({});
}

bool EditText::deleteForward() {
  if (!hasSelection()) {
    if (cursor_ >= text_.size()) return false;
    anchor_ = cursor_ + 1;
  }
  return replaceSelection({});
}

void EditText::select(std::size_t anchor, std::size_t cursor) {
  anchor_ = std::min(anchor, text_.size());
  cursor_ = std::min(cursor, text_.size());
}

void EditText::moveCursor(std::size_t position, bool extendSelection) {
  cursor_ = std::min(position, text_.size());
  if (!extendSelection) anchor_ = cursor_;
}

}  // namespace pm
