#pragma once
// What a message box style asks for: its buttons in order, which one is the default (Enter),
// what Esc answers (the single button of a one-button box, else MBID_CANCEL, also where no
// Cancel button is shown), and its icon.

#include <string>
#include <vector>

#include "platform/pm/pmwin.h"

namespace pm {

struct MessageBoxButton {
  ULONG id;          // MBID_*
  std::string text;  // a tilde marks the mnemonic
};

enum class MessageBoxIcon { kNone, kQuestion, kWarning, kInformation, kError };

struct MessageBoxLayout {
  std::vector<MessageBoxButton> buttons;
  std::size_t defaultButton = 0;
  ULONG escapeAnswer = MBID_CANCEL;  // Esc, Alt+F4 and the close button
  MessageBoxIcon icon = MessageBoxIcon::kNone;
  bool helpButton = false;  // MB_HELP: a Help button that sends WM_HELP and answers nothing
};

MessageBoxLayout LayoutForStyle(ULONG style);

}  // namespace pm
