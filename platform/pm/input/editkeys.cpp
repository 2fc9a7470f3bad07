/*
 * Classifies keys and text for editing without touching a window. Both word steps move over runs
 * of bytes of one kind, take byte offsets and clamp an offset past the end to the text's length.
 */
#include "platform/pm/input/editkeys.h"

#include <algorithm>

namespace pm {

namespace {

enum class Kind { kSpace, kWord, kMark };

Kind KindOf(char c) {
  // A plain char may be signed, and bytes from 0x80 up would then fail the comparisons below.
  const auto byte = static_cast<unsigned char>(c);
  if (byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n') return Kind::kSpace;
  // Code page 437's letters lie above 0x7F.
  if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
      (byte >= 'a' && byte <= 'z') || byte == '_' || byte >= 0x80)
    return Kind::kWord;
  return Kind::kMark;
}

}  // namespace

EditShortcut EditShortcutOf(const KeyEvent& key) {
  if ((key.flags & KC_CHAR) == 0 || !key.ctrl() || key.alt() || key.up())
    return EditShortcut::kNone;
  switch (key.character) {
    case 'c':
    case 'C':
      return EditShortcut::kCopy;
    case 'x':
    case 'X':
      return EditShortcut::kCut;
    case 'v':
    case 'V':
      return EditShortcut::kPaste;
    case 'z':
    case 'Z':
      return EditShortcut::kUndo;
    case 'a':
    case 'A':
      return EditShortcut::kSelectAll;
    default:
      return EditShortcut::kNone;
  }
}

// In "foo, bar", offset 8 steps back to 5, the start of "bar"; from 5 the space is skipped and the
// comma forms its own run, giving 3.
std::size_t PreviousWordStart(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  while (at > 0 && KindOf(text[at - 1]) == Kind::kSpace)
    --at;
  if (at == 0) return 0;
  const Kind kind = KindOf(text[at - 1]);
  while (at > 0 && KindOf(text[at - 1]) == kind)
    --at;
  return at;
}

// In "foo, bar", offset 0 goes to 3, because the comma starts a new run without a space; from 3 it
// goes to 5.
std::size_t NextWordStart(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  if (at < text.size() && KindOf(text[at]) != Kind::kSpace) {
    const Kind kind = KindOf(text[at]);
    while (at < text.size() && KindOf(text[at]) == kind)
      ++at;
  }
  while (at < text.size() && KindOf(text[at]) == Kind::kSpace)
    ++at;
  return at;
}

}  // namespace pm
