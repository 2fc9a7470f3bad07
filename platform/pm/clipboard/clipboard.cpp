// The clipboard's and the primary selection's texts live on the desktop when the driver has
// them, otherwise in the core's store. Drivers are only asked on the UI thread; other threads
// use the core's store.

#include "platform/pm/clipboard/clipboard.h"

#include "platform/driver/driver.h"
#include "platform/pm/clipboard/clipboardstore.h"
#include "platform/pm/input/inputqueue.h"

namespace {

using pm::ClipboardKind;

pm::ClipboardPaste ReadText(ClipboardKind kind = ClipboardKind::kClipboard) {
  pm::ClipboardPaste paste;
  if (pm::IsUiThread() && pm::CurrentDriver().readClipboard(kind, paste.text, paste.dropped))
    return paste;
  return {pm::ClipboardStore::Instance().text(kind), false};
}

void WriteText(const std::optional<std::string>& text,
               ClipboardKind kind = ClipboardKind::kClipboard) {
  if (pm::IsUiThread() && pm::CurrentDriver().writeClipboard(kind, text)) return;
  pm::ClipboardStore::Instance().setText(text, kind);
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

ClipboardPaste PrimarySelectionToPaste() {
  return ReadText(ClipboardKind::kPrimarySelection);
}

void OfferPrimarySelection(const std::string& selected) {
  if (!selected.empty()) WriteText(selected, ClipboardKind::kPrimarySelection);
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
