#pragma once
// The text of a single-line entry field with its selection, kept within a byte limit: no edit,
// by the program or the user, ever makes the text longer than the limit.

#include <cstddef>
#include <string>

namespace pm {

class EditText {
 public:
  static constexpr std::size_t kDefaultLimit = 32;

  const std::string& text() const { return text_; }
  std::size_t limit() const { return limit_; }
  std::size_t anchor() const { return anchor_; }
  std::size_t cursor() const { return cursor_; }
  std::size_t selectionStart() const { return anchor_ < cursor_ ? anchor_ : cursor_; }
  std::size_t selectionEnd() const { return anchor_ < cursor_ ? cursor_ : anchor_; }
  bool hasSelection() const { return anchor_ != cursor_; }
  std::string selectedText() const;

  // Each returns whether the text changed. Texts are cut to what the limit leaves room for.
  bool setText(const std::string& text);
  bool setLimit(std::size_t limit);
  bool replaceSelection(const std::string& insert);
  bool deleteBackward();
  bool deleteForward();

  void select(std::size_t anchor, std::size_t cursor);
  void moveCursor(std::size_t position, bool extendSelection);

 private:
  std::string text_;
  std::size_t limit_ = kDefaultLimit;
  std::size_t anchor_ = 0;
  std::size_t cursor_ = 0;
};

}  // namespace pm
