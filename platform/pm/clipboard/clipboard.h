#pragma once
// The clipboard's and the primary selection's text as controls exchange it: code page 437 bytes,
// line breaks as line feeds. The driver may back either with the desktop's.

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

// What a middle click pastes: the text the user selected last, in this program or another.
ClipboardPaste PrimarySelectionToPaste();
// The user selected text in a control: a selection that is not empty becomes the primary one.
void OfferPrimarySelection(const std::string& selected);

}  // namespace pm
