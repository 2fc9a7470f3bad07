#pragma once
// The clipboard's text as controls exchange it: code page 437 bytes, line breaks as line feeds.
// The driver may back it with the desktop's clipboard.

#include <optional>
#include <string>

namespace pm {

std::optional<std::string> ClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace pm
