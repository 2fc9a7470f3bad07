/*
 * Prepares the notes editor when the dialog opens and, on Insert, gathers both fields into a
 * CardRecord for InsertCard. Once the deck has taken the card, the deck is marked modified, the
 * worker is asked to load the page text, and the emptied dialog gets the focus back for the next
 * card.
 */
#include "prefs/newcard.h"

#include <cstring>

#include "base/helppanel.h"
#include "base/shared.h"
#include "base/showmessage.h"
#include "cards/cardtable.h"
#include "resources/ids.h"
#include "view/cardops.h"
#include "view/worker.h"

namespace {

// One byte of the notes field is left for the terminating null.
constexpr ULONG NEWCARD_NOTES_LIMIT = NOTES_SIZE - 1;

void EmptyFields(HWND dialog) {
  HWND notes = WinWindowFromID(dialog, IDC_NEWCARD_NOTES);
  WinSendMsg(notes, MLM_DISABLEREFRESH, MPVOID, MPVOID);
  ULONG length = LONGFROMMR(WinSendMsg(notes, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID));
  WinSendMsg(notes, MLM_SETSEL, MPFROMLONG(0), MPFROMLONG(length));
  WinSendMsg(notes, MLM_CLEAR, MPVOID, MPVOID);
  // Follows MLM_CLEAR, because clearing itself counts as a change to the text.
  WinSendMsg(notes, MLM_SETCHANGED, MPFROMLONG(FALSE), MPVOID);
  WinSendMsg(notes, MLM_ENABLEREFRESH, MPVOID, MPVOID);
  WinSetWindowText(WinWindowFromID(dialog, IDC_NEWCARD_TABTEXT), "");
}

// A card the deck refuses keeps what the user typed, and nothing is marked changed.
void InsertNewCard(HWND dialog) {
  CardRecord record;
  // Zeroing the whole record keeps leftover stack bytes out of the unused ends of its texts.
  std::memset(&record, 0, sizeof record);
  WinQueryDlgItemText(dialog, IDC_NEWCARD_TABTEXT, sizeof record.tabText, record.tabText);
  HWND notes = WinWindowFromID(dialog, IDC_NEWCARD_NOTES);
  ULONG length = LONGFROMMR(WinSendMsg(notes, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID));
  // MLM_EXPORT writes into the buffer named here, so this has to come first.
  WinSendMsg(notes, MLM_SETIMPORTEXPORT, MPFROMP(record.notes), MPFROMLONG(sizeof record.notes));
  IPT start = 0;
  ULONG exported = LONGFROMMR(WinSendMsg(notes, MLM_EXPORT, MPFROMP(&start), MPFROMP(&length)));
  // A count equal to the array's size would put the terminator one byte past its end.
  if (exported >= sizeof record.notes) exported = sizeof record.notes - 1;
  record.notes[exported] = '\0';

  if (!InsertCard(hwndNotebook, record)) return;

  WinShowWindow(hwndNotebook, TRUE);
  WinSendMsg(hwndMle, MLM_ENABLEREFRESH, MPVOID, MPVOID);
  deckModified = TRUE;
  PostToWorker(UM_LOAD_PAGE_TEXT, MPVOID, MPVOID);
  EmptyFields(dialog);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, IDC_NEWCARD_TABTEXT));
}

}  // namespace

MRESULT NewCardDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      // In this format a line end is exported as a single line feed.
      WinSendDlgItemMsg(dialog, IDC_NEWCARD_NOTES, MLM_FORMAT, MPFROMLONG(MLFIE_NOTRANS), MPVOID);
      WinSendDlgItemMsg(dialog, IDC_NEWCARD_NOTES, MLM_SETTEXTLIMIT,
                        MPFROMLONG(NEWCARD_NOTES_LIMIT), MPVOID);
      break;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case IDC_NEWCARD_INSERT:
          InsertNewCard(dialog);
          return 0;
        case DID_CANCEL:
          WinDismissDlg(dialog, 1);
          return 0;
      }
      break;
    case WM_HELP:
      ShowHelpPanel(PANEL_NEWCARD);
      break;
    case WM_CONTROL:
      // The high word of mp1 is the control's notification code; a notification reported here is
      // not passed on.
      if (ReportCharactersLeftOut(dialog, SHORT2FROMMP(mp1))) return 0;
      break;
  }
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}
