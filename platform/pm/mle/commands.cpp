/*
 * Runs the editing commands against the editor inside an Mle and reports the outcome through
 * Mle::changed. Text leaves through SetClipboardText or OfferPrimarySelection and comes in through
 * PasteText, which both paste routes share. Cut, paste, clear and typing check for a read-only
 * field before they touch the text. The edit itself and its undo record are MleEditor's work, and
 * the notification follows it so that the driver finds the finished state.
 */
#include "platform/pm/mle/commands.h"

#include "platform/driver/driver.h"
#include "platform/pm/clipboard/clipboard.h"
#include "platform/pm/controls/controlsupport.h"

namespace pm {

namespace {

constexpr unsigned kTextChange = kChangeContents;

// Characters code page 437 cannot hold are left out with the alarm, and the owner is told once
// for the whole paste; a text that does not fit is cut with the alarm.
ULONG PasteText(Mle& mle, const ClipboardPaste& paste) {
  if (paste.dropped) {
    WinAlarm(HWND_DESKTOP, WA_WARNING);
    PostNoticeToOwner(mle.hwnd(), MLN_CHARSLEFTOUT);
  }
  const std::optional<std::string>& text = paste.text;
  if (!text || text->empty()) return 0;
  ULONG inserted = mle.editor().paste(*text);
  // A paste that dropped characters has already sounded the alarm above, so one that is also cut
  // rings once.
  if (!paste.dropped && inserted < text->size()) WinAlarm(HWND_DESKTOP, WA_WARNING);
  mle.changed(kTextChange);
  return inserted;
}

}  // namespace

ULONG MleCut(Mle& mle) {
  // In a read-only field a cut becomes a copy, and the result counts the copied bytes.
  if (mle.readOnly()) return MleCopy(mle);
  std::string removed;
  if (!mle.editor().cut(removed)) return 0;
  SetClipboardText(removed);
  mle.changed(kTextChange);
  return static_cast<ULONG>(removed.size());
}

ULONG MleCopy(Mle& mle) {
  std::string selected = mle.editor().text().selectedText();
  if (selected.empty()) return 0;
  SetClipboardText(selected);
  return static_cast<ULONG>(selected.size());
}

ULONG MlePaste(Mle& mle) {
  if (mle.readOnly()) return 0;
  return PasteText(mle, ClipboardTextToPaste());
}

ULONG MlePasteSelectionAt(Mle& mle, IPT at) {
  // The click places the cursor even in a read-only field, so the move is reported before the
  // read-only return.
  mle.editor().moveCursor(at, false);
  mle.changed(kChangeContents);
  if (mle.readOnly()) return 0;
  return PasteText(mle, PrimarySelectionToPaste());
}

void MleOfferSelection(const Mle& mle) {
  OfferPrimarySelection(mle.editor().text().selectedText());
}

BOOL MleClear(Mle& mle) {
  if (mle.readOnly() || !mle.editor().clear()) return FALSE;
  mle.changed(kTextChange);
  return TRUE;
}

BOOL MleUndo(Mle& mle) {
  if (!mle.editor().undo()) return FALSE;
  // An undo keeps the record's kind, so it can still be read afterwards to tell the driver whether
  // text or colours changed.
  auto kind = mle.editor().undoRecord().kind;
  mle.changed(kind == MleUndoRecord::Kind::kText ? kTextChange : kChangeColors);
  return TRUE;
}

ULONG MleType(Mle& mle, std::string_view bytes) {
  if (mle.readOnly()) {
    WinAlarm(HWND_DESKTOP, WA_WARNING);
    return 0;
  }
  ULONG inserted = mle.editor().type(bytes);
  if (inserted < bytes.size()) WinAlarm(HWND_DESKTOP, WA_WARNING);
  if (inserted > 0 || !bytes.empty()) mle.changed(kTextChange);
  return inserted;
}

}  // namespace pm
