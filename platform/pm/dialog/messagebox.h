#pragma once
// The window of a message box (class WC_MSGBOX) as a driver reads it. WinMessageBox creates it
// over its owner, runs a modal loop until one of its buttons is pressed and returns that
// button's MBID_* value.

#include <string>

#include "platform/pm/dialog/messageboxlayout.h"
#include "platform/pm/window/windowobject.h"

namespace pm {

class MessageBox final : public WindowObject {
 public:
  MessageBox(std::string caption, std::string text, ULONG style)
      : caption_(std::move(caption)),
        text_(std::move(text)),
        style_(style),
        layout_(LayoutForStyle(style)) {}

  const std::string& caption() const { return caption_; }
  const std::string& text() const { return text_; }
  ULONG style() const { return style_; }
  const MessageBoxLayout& layout() const { return layout_; }
  bool hasButton(ULONG id) const;

 private:
  std::string caption_;
  std::string text_;
  ULONG style_;
  MessageBoxLayout layout_;
};

// nullptr when the window is no message box.
const MessageBox* MessageBoxOf(HWND hwnd);

// Input actions, run on the UI thread inside an input closure: the user pressed a button (an
// MBID_* value; MBID_HELP for the Help button, which sends WM_HELP to the owner). Keys reach
// the box as WM_CHAR: Enter answers with the default button, a letter with the button it marks,
// Esc and Alt+F4 as the close button (SC_CLOSE, a DID_CANCEL command) do, with the layout's
// escape answer (see MessageBoxLayout).
void PressMessageBoxButton(HWND hwnd, ULONG id);

}  // namespace pm
