// The clipboard's text lives on the desktop when the driver has a clipboard, otherwise in the
// core's store. Drivers are only asked on the UI thread; other threads use the core's store.

#include "platform/pm/clipboard/clipboard.h"

#include "platform/driver/driver.h"
#include "platform/pm/clipboard/clipboardstore.h"
#include "platform/pm/input/inputqueue.h"

namespace {

pm::ClipboardPaste ReadText() {
  pm::ClipboardPaste paste;
  if (pm::IsUiThread() && pm::CurrentDriver().readClipboard(paste.text, paste.dropped))
    return paste;
  return {pm::ClipboardStore::Instance().text(), false};
}

void WriteText(const std::optional<std::string>& text) {
  if (pm::IsUiThread() && pm::CurrentDriver().writeClipboard(text)) return;
  pm::ClipboardStore::Instance().setText(text);
}

}  // namespace

namespace pm {

ClipboardPaste ClipboardTextToPaste() {
  if (ClipboardStore::Instance().refusing()) return {};
  return ReadText();
}

std::optional<std::string> ClipboardText() {
  return ClipboardTextToPaste().text;
}

void SetClipboardText(const std::string& text) {
  if (ClipboardStore::Instance().refusing()) return;
  WriteText(text);
}

}  // namespace pm

BOOL WinOpenClipbrd(HAB hab) {
  return pm::ClipboardStore::Instance().open(hab) ? TRUE : FALSE;
}

BOOL WinCloseClipbrd(HAB hab) {
  return pm::ClipboardStore::Instance().close(hab) ? TRUE : FALSE;
}

BOOL WinEmptyClipbrd(HAB hab) {
  if (!pm::ClipboardStore::Instance().isOpenBy(hab)) return FALSE;
  WriteText(std::nullopt);
  return TRUE;
}

BOOL WinQueryClipbrdFmtInfo(HAB hab, ULONG fmt, PULONG fmtInfo) {
  (void)hab;
  if (fmt != CF_TEXT || !pm::ClipboardText().has_value()) return FALSE;
  if (fmtInfo != nullptr) *fmtInfo = CFI_POINTER;
  return TRUE;
}
