/*
 * Decodes a message box style into its layout. The low four bits choose the buttons, the next four
 * the icon, and bits 8 and 9 the default button's index. LayoutForStyle fetches the buttons first,
 * because the default index and the Esc answer depend on how many there are.
 */
#include "platform/pm/dialog/messageboxlayout.h"

namespace pm {

namespace {

// OK and Cancel carry no tilde, so no letter key answers with them.
const MessageBoxButton kOk{MBID_OK, "OK"};
const MessageBoxButton kCancel{MBID_CANCEL, "Cancel"};
const MessageBoxButton kYes{MBID_YES, "~Yes"};
const MessageBoxButton kNo{MBID_NO, "~No"};
const MessageBoxButton kRetry{MBID_RETRY, "~Retry"};
const MessageBoxButton kAbort{MBID_ABORT, "~Abort"};
const MessageBoxButton kIgnore{MBID_IGNORE, "~Ignore"};
const MessageBoxButton kEnter{MBID_ENTER, "~Enter"};

// An unknown kind gets a lone OK button, so the list is never empty and front() is valid below.
std::vector<MessageBoxButton> ButtonsFor(ULONG kind) {
  switch (kind) {
    case MB_OKCANCEL:
      return {kOk, kCancel};
    case MB_RETRYCANCEL:
      return {kRetry, kCancel};
    case MB_ABORTRETRYIGNORE:
      return {kAbort, kRetry, kIgnore};
    case MB_YESNO:
      return {kYes, kNo};
    case MB_YESNOCANCEL:
      return {kYes, kNo, kCancel};
    case MB_CANCEL:
      return {kCancel};
    case MB_ENTER:
      return {kEnter};
    case MB_ENTERCANCEL:
      return {kEnter, kCancel};
    default:
      return {kOk};
  }
}

MessageBoxIcon IconFor(ULONG style) {
  switch (style & 0x00F0u) {
    case MB_ICONQUESTION:
      return MessageBoxIcon::kQuestion;
    case MB_ICONEXCLAMATION:
      return MessageBoxIcon::kWarning;
    case MB_ICONASTERISK:
      return MessageBoxIcon::kInformation;
    case MB_ICONHAND:
      return MessageBoxIcon::kError;
    default:
      return MessageBoxIcon::kNone;
  }
}

}  // namespace

MessageBoxLayout LayoutForStyle(ULONG style) {
  MessageBoxLayout layout;
  layout.buttons = ButtonsFor(style & 0x000Fu);
  // 0x0200 gives index 2, the third button; a Yes/No box has only indexes 0 and 1, so it falls
  // back to 0.
  const std::size_t wanted = (style & 0x0300u) >> 8;
  layout.defaultButton = wanted < layout.buttons.size() ? wanted : 0;
  // A box with a single button lets Esc press it; any other box is backed out of as Cancel,
  // with or without a Cancel button, as a dialog's Esc is DID_CANCEL.
  layout.escapeAnswer = layout.buttons.size() == 1 ? layout.buttons.front().id : MBID_CANCEL;
  layout.icon = IconFor(style);
  layout.helpButton = (style & MB_HELP) != 0;
  return layout;
}

}  // namespace pm
