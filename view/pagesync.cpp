#include "view/pagesync.h"

#include "base/fieldtext.h"
#include "base/shared.h"
#include "cards/cardtable.h"
#include "view/notebook.h"
#include "view/worker.h"

ULONG lastPaintedPageId = 0;
LONG editorCardSlot = -1;

namespace {

constexpr USHORT NOTEBOOK_ID = 1;

ULONG TopPageId() {
  return LONGFROMMR(
      WinSendMsg(hwndNotebook, BKM_QUERYPAGEID, MPFROMLONG(0), MPFROM2SHORT(BKA_TOP, BKA_MINOR)));
}

bool EditorChanged() {
  return LONGFROMMR(WinSendMsg(hwndMle, MLM_QUERYCHANGED, MPVOID, MPVOID));
}

void ClearEditorChanged() {
  WinSendMsg(hwndMle, MLM_SETCHANGED, MPFROMLONG(FALSE), MPVOID);
}

void TurnToPage(ULONG pageId) {
  WinSendMsg(hwndNotebook, BKM_TURNTOPAGE, MPFROMLONG(pageId), MPVOID);
}

ULONG PageAtSortPosition(LONG k) {
  return cardTable.cards[cardTable.cards[k].sortOrder].pageId;
}

// Where a divider page leads when the user arrives on it from `pageLeft`: to the letter's
// first card, or, coming from that very card (paging back), to the card before it.
ULONG DividerTarget(const LetterTabEntry& entry, ULONG pageLeft) {
  if (pageLeft != entry.firstCardPageId) return entry.firstCardPageId;
  for (LONG k = 0; k < cardTable.count; ++k)
    if (PageAtSortPosition(k) == pageLeft) return PageAtSortPosition(k > 0 ? k - 1 : 0);
  return entry.firstCardPageId;
}

bool SlotHoldsCard(LONG s) {
  return s >= 0 && s < cardTable.count;
}

}  // namespace

void SaveEditorToCard(LONG s) {
  ULONG length = LONGFROMMR(WinSendMsg(hwndMle, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID));
  if (!EditorChanged()) return;
  char* notes = cardTable.cards[s].notes;
  WinSendMsg(hwndMle, MLM_SETIMPORTEXPORT, MPFROMP(notes),
             MPFROMLONG(sizeof cardTable.cards[s].notes));
  IPT point = 0;
  ULONG count = length;
  ULONG n = LONGFROMMR(WinSendMsg(hwndMle, MLM_EXPORT, MPFROMP(&point), MPFROMP(&count)));
  // The text limit keeps n below the field's size; the zero must land inside it regardless.
  if (n >= sizeof cardTable.cards[s].notes) n = sizeof cardTable.cards[s].notes - 1;
  notes[n] = '\0';
  ClearEditorChanged();
  deckModified = TRUE;
}

void CommitCurrentNotes() {
  if (!EditorChanged()) return;
  if (SlotHoldsCard(editorCardSlot)) SaveEditorToCard(editorCardSlot);
}

ULONG ExportEditorText(char* buffer, ULONG size) {
  ULONG length = LONGFROMMR(WinSendMsg(hwndMle, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID));
  WinSendMsg(hwndMle, MLM_SETIMPORTEXPORT, MPFROMP(buffer), MPFROMLONG(size));
  IPT start = 0;
  ULONG exported = LONGFROMMR(WinSendMsg(hwndMle, MLM_EXPORT, MPFROMP(&start), MPFROMP(&length)));
  // The MLE's limit keeps its text inside the buffer; a larger count is never trusted.
  if (exported >= size) exported = size - 1;
  buffer[exported] = '\0';
  return exported;
}

BOOL EditorHoldsTopCard() {
  return SlotHoldsCard(editorCardSlot) && cardTable.cards[editorCardSlot].pageId == TopPageId();
}

void SetEditorCard(LONG slot) {
  editorCardSlot = slot;
  // Text that belongs to no card would have nowhere to go: the MLE takes no edits then.
  WinSendMsg(hwndMle, MLM_SETREADONLY, MPFROMLONG(slot < 0), MPVOID);
}

void EditorCardRemoved(LONG s) {
  if (editorCardSlot == s)
    SetEditorCard(-1);
  else if (editorCardSlot > s)
    --editorCardSlot;
}

void EditorCardsReplaced() {
  SetEditorCard(-1);
}

MRESULT HandlePageSelected(USHORT id, USHORT code, PPAGESELECTNOTIFY notify) {
  if (id != NOTEBOOK_ID || code != BKN_PAGESELECTED) return 0;
  if (pageSyncEnabled) {
    WinEnableWindowUpdate(hwndMle, FALSE);
    WinSendMsg(hwndMle, MLM_DISABLEREFRESH, MPVOID, MPVOID);
    WinSetFocus(HWND_DESKTOP, hwndNotebook);

    ULONG newPage = notify->ulPageIdNew;
    ULONG newStyle =
        LONGFROMMR(WinSendMsg(hwndNotebook, BKM_QUERYPAGESTYLE, MPFROMLONG(newPage), MPVOID));
    // The MLE still holds the notes of the card last loaded, which is the page left unless a
    // load is still on its way; the edits go to the card they were typed on.
    CommitCurrentNotes();

    if (newStyle & BKA_MAJOR) {
      if (const LetterTabEntry* entry = FindLetterEntry(newPage))
        TurnToPage(DividerTarget(*entry, notify->ulPageIdCur));
    }
  }
  ClearEditorChanged();
  return 0;
}

MRESULT EditorPaintHook(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_PAINT) {
    ULONG top = TopPageId();
    if (pageSyncEnabled && top != 0 && top != lastPaintedPageId) {
      WinSendMsg(hwnd, MLM_DISABLEREFRESH, MPVOID, MPVOID);
      PostToWorker(UM_LOAD_PAGE_TEXT, MPVOID, MPVOID);
      lastPaintedPageId = top;
      HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
      return MRFROMLONG(WinEndPaint(hps));
    }
  }
  return prevMleProc(hwnd, msg, mp1, mp2);
}

ULONG LoadTopPageNotes() {
  // Edits that reached the MLE after the page selection belong to the card it still holds.
  CommitCurrentNotes();
  ULONG top = TopPageId();
  if (top == 0) return 0;
  if (FindLetterEntry(top)) return 0;
  LONG s = FindCardSlot(top);
  if (!SlotHoldsCard(s)) return 0;

  SetEditorCard(s);
  ULONG length = LONGFROMMR(WinSendMsg(hwndMle, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID));
  WinSendMsg(hwndMle, MLM_SETSEL, MPFROMLONG(0), MPFROMLONG(length));
  WinSendMsg(hwndMle, MLM_CLEAR, MPVOID, MPVOID);
  CardRecord& card = cardTable.cards[s];
  ULONG m = static_cast<ULONG>(FieldTextLength(card.notes, sizeof card.notes));
  WinSendMsg(hwndMle, MLM_SETIMPORTEXPORT, MPFROMP(card.notes), MPFROMLONG(m));
  IPT point = 0;
  WinSendMsg(hwndMle, MLM_IMPORT, MPFROMP(&point), MPFROMLONG(m));
  ClearEditorChanged();
  // The page selection and the paint hook suspended the MLE's drawing for the exchange.
  WinSendMsg(hwndMle, MLM_ENABLEREFRESH, MPVOID, MPVOID);
  return 0;
}
