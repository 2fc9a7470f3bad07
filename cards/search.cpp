#include "cards/search.h"

#include <cstddef>
#include <cstring>

#include "base/helppanel.h"
#include "base/shared.h"
#include "cards/cardtable.h"
#include "resources/ids.h"

ULONG findPosition = 0;

namespace {

// The search runs over the tab text and the notes as one area: the record's bytes 8 to 519.
constexpr std::size_t SEARCH_AREA_SIZE = TAB_TEXT_SIZE + NOTES_SIZE;
static_assert(offsetof(CardRecord, notes) == offsetof(CardRecord, tabText) + TAB_TEXT_SIZE);
static_assert(SEARCH_AREA_SIZE == 512);

constexpr LONG SEARCH_TEXT_SIZE = 256;

struct SearchRequest {
  char text[SEARCH_TEXT_SIZE];
  BOOL caseSensitive;
};

void ReadRequest(HWND dialog, SearchRequest* request) {
  WinQueryWindowText(WinWindowFromID(dialog, IDC_FIND_TEXT), sizeof request->text, request->text);
  request->caseSensitive =
      LONGFROMMR(WinSendDlgItemMsg(dialog, IDC_FIND_CASE, BM_QUERYCHECK, MPVOID, MPVOID)) != 0;
}

// Searches from findPosition on; findPosition stops at the card found, or at count.
void SearchOnAndReport(HWND dialog, const SearchRequest& request) {
  ULONG found = 0;
  while (findPosition < static_cast<ULONG>(cardTable.count)) {
    found = SearchCard(static_cast<USHORT>(findPosition), request.text, request.caseSensitive);
    if (found != 0) break;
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
  ++findPosition;
  SearchOnAndReport(dialog, request);
}

}  // namespace

ULONG SearchCard(LONG position, PCSZ text, BOOL caseSensitive) {
  const std::size_t n = std::strlen(text);
  if (n > SEARCH_AREA_SIZE) return 0;
  if (position < 0 || position >= cardTable.count) return 0;
  const CardRecord& card = cardTable.cards[cardTable.cards[position].sortOrder];
  const char* area = reinterpret_cast<const char*>(&card) + offsetof(CardRecord, tabText);
  for (std::size_t i = 0; i + n <= SEARCH_AREA_SIZE; ++i) {
    const bool match = caseSensitive ? std::memcmp(area + i, text, n) == 0
                                     : CompareNoCaseN(text, area + i, static_cast<ULONG>(n)) == 0;
    if (match) return card.pageId;
  }
  return 0;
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
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case IDC_FIND_FIND:
          Find(dialog);
          return 0;
        case IDC_FIND_NEXT:
          FindNext(dialog);
          return 0;
        case DID_CANCEL:
          WinPostMsg(dialog, WM_CLOSE, MPVOID, MPVOID);
          return 0;
      }
      break;
  }
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}
