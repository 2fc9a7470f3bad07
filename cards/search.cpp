/*
 * Runs the find dialog: its buttons search the deck in sort order and turn the notebook to the
 * first card that matches. Find and Find Next differ only in where they set findPosition before
 * they share one search loop, which asks SearchCard about one position at a time. Because
 * findPosition outlives each command, Find Next can carry on from where the last search stopped.
 */
#include "cards/search.h"

#include "base/helppanel.h"
#include "base/shared.h"
#include "base/showmessage.h"
#include "cards/cardtable.h"
#include "cards/deckrules.h"
#include "resources/ids.h"

ULONG findPosition = 0;

namespace {

constexpr LONG SEARCH_TEXT_SIZE = 256;

struct SearchRequest {
  char text[SEARCH_TEXT_SIZE];
  BOOL caseSensitive;
};

// Text and check box are read afresh for each command, so Find Next goes by what the dialog shows
// now, not by what Find used.
void ReadRequest(HWND dialog, SearchRequest* request) {
  WinQueryWindowText(WinWindowFromID(dialog, IDC_FIND_TEXT), sizeof request->text, request->text);
  request->caseSensitive =
      LONGFROMMR(WinSendDlgItemMsg(dialog, IDC_FIND_CASE, BM_QUERYCHECK, MPVOID, MPVOID)) != 0;
}

// Searches from findPosition on; findPosition stops at the card found, or at count.
void SearchOnAndReport(HWND dialog, const SearchRequest& request) {
  // Zero stands for no match, so a card can be found only if its pageId is not 0.
  ULONG found = 0;
  while (findPosition < static_cast<ULONG>(cardTable.count)) {
    found = SearchCard(static_cast<USHORT>(findPosition), request.text, request.caseSensitive);
    if (found != 0) break;
    // Moves on only after a miss; a hit leaves findPosition on the card found, which is where Find
    // Next counts from.
    ++findPosition;
  }
  if (found != 0) {
    WinSendMsg(hwndNotebook, BKM_TURNTOPAGE, MPFROMLONG(found), MPVOID);
    return;
  }
  WinMessageBox(HWND_DESKTOP, dialog, nullptr, "Search item not found.", 0, MB_OK | MB_WARNING);
}

void Find(HWND dialog) {
  SearchRequest request;
  ReadRequest(dialog, &request);
  findPosition = 0;
  SearchOnAndReport(dialog, request);
}

void FindNext(HWND dialog) {
  SearchRequest request;
  ReadRequest(dialog, &request);
  // Steps past the card found last, which would otherwise match again at once.
  ++findPosition;
  SearchOnAndReport(dialog, request);
}

}  // namespace

ULONG SearchCard(LONG position, PCSZ text, BOOL caseSensitive) {
  if (position < 0 || position >= cardTable.count) return 0;
  // A sort position is not a slot: position k leads through the sortOrder of slot k to the card's
  // own slot. If cards[0].sortOrder is 2, position 0 means the card in slot 2.
  const CardRecord& card = cardTable.cards[cardTable.cards[position].sortOrder];
  return CardHoldsText(card, text, caseSensitive) ? card.pageId : 0;
}

MRESULT FindDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      WinSendDlgItemMsg(dialog, IDC_FIND_TEXT, EM_SETTEXTLIMIT, MPFROMSHORT(SEARCH_TEXT_SIZE),
                        MPVOID);
      return 0;
    case WM_HELP:
      ShowHelpPanel(PANEL_FIND);
      return 0;
    case WM_CONTROL:
      if (ReportCharactersLeftOut(dialog, SHORT2FROMMP(mp1))) return 0;
      break;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case IDC_FIND_FIND:
          Find(dialog);
          return 0;
        case IDC_FIND_NEXT:
          FindNext(dialog);
          return 0;
        case DID_CANCEL:
          // Cancel goes through WM_CLOSE, which this procedure leaves to WinDefDlgProc.
          WinPostMsg(dialog, WM_CLOSE, MPVOID, MPVOID);
          return 0;
      }
      break;
  }
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}
