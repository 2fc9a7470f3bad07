#pragma once
// The clipboard's text as controls exchange it: code page 437 bytes, line breaks as line feeds.
// The driver may back it with the desktop's clipboard.

#include <optional>
#include <string>

namespace pm {

// The text to paste; `dropped` when the desktop's clipboard held characters code page 437 cannot
// hold, which are left out of it.
struct ClipboardPaste {
  std::optional<std::string> text;
  bool dropped = false;
};

ClipboardPaste ClipboardTextToPaste();
std::optional<std::string> ClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace pm
