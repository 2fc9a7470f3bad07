#include "view/cardops.h"

#include "base/shared.h"
#include "base/showmessage.h"
#include "resources/ids.h"
#include "view/notebook.h"
#include "view/pagesync.h"
#include "view/worker.h"

BOOL InsertCard(HWND notebook, CardRecord record) {
  if (!DeckTakesAnotherCard(cardTable)) {
    ShowMessage(hwndClient, IDMSG_DECKFULL, MB_ERROR, FALSE);
    return FALSE;
  }
  AddCard(record);
  LONG slot = cardTable.count - 1;
  RebuildNotebook(notebook);
  pageSyncEnabled = TRUE;
  WinSendMsg(notebook, BKM_TURNTOPAGE, MPFROMLONG(cardTable.cards[slot].pageId), MPVOID);
  WinSendMsg(hwndMle, MLM_SETCHANGED, MPFROMLONG(FALSE), MPVOID);
  return TRUE;
}

ULONG DeleteCard(HWND notebook, ULONG pageId) {
  // Edits in the MLE go to their card before the slots move.
  CommitCurrentNotes();
  pageSyncEnabled = FALSE;
  LONG s = FindCardSlot(pageId);
  if (s < cardTable.count) {
    RemoveCard(s);
    EditorCardRemoved(s);
    // A save may have run between the command and this request; it wrote the card still in.
    deckModified = TRUE;
  }
  WinSendMsg(notebook, BKM_DELETEPAGE, MPFROMLONG(0), MPFROMSHORT(BKA_ALL));
  RebuildNotebook(notebook);
  pageSyncEnabled = TRUE;
  WinSendMsg(hwndMle, MLM_SETCHANGED, MPFROMLONG(FALSE), MPVOID);
  if (cardTable.count > 0)
    WinSendMsg(notebook, BKM_TURNTOPAGE,
               MPFROMLONG(cardTable.cards[cardTable.cards[0].sortOrder].pageId), MPVOID);
  PostToWorker(UM_LOAD_PAGE_TEXT, MPVOID, MPVOID);
  return 0;
}
