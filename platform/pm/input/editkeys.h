#pragma once
// The desktop's editing habits that the entry field and the MLE share beside their own keys:
// Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z and Ctrl+A, and the word steps of Ctrl+Left, Ctrl+Right,
// Ctrl+Backspace and Ctrl+Delete.

#include <cstddef>
#include <string_view>

#include "platform/pm/input/keyevent.h"

namespace pm {

enum class EditShortcut { kNone, kCopy, kCut, kPaste, kUndo, kSelectAll };

// The command a Ctrl+letter key stands for; kNone for any other key.
EditShortcut EditShortcutOf(const KeyEvent& key);

// The start of the word before the position (spaces before it skipped), and the start of the
// word after it (the rest of this word and the spaces after it skipped). A word is a run of
// letters and digits or a run of other marks; spaces and line ends separate them.
std::size_t PreviousWordStart(std::string_view text, std::size_t at);
std::size_t NextWordStart(std::string_view text, std::size_t at);

}  // namespace pm
