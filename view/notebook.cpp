/*
 * Turns the sorted card table into notebook pages and applies fonts, tab sizes and colours to the
 * notebook and the MLE. RebuildNotebook discards all pages and calls InsertCardPage for each sort
 * position in ascending order, which stores the new page identifiers in the cards and in
 * LetterTabTable. ApplyAppearance sets the font first, because the tab sizes are measured with it,
 * and then rebuilds. All card pages share the single MLE window, so pageSyncEnabled is off while
 * pages come and go.
 */
#include "view/notebook.h"

#include <cstdio>
#include <cstring>

#include "base/fieldtext.h"
#include "base/shared.h"
#include "cards/cardtable.h"
#include "platform/os/traceoutput.h"
#include "prefs/fontsel.h"
#include "view/pagesync.h"
#include "view/viewcolours.h"

LetterTabEntry LetterTabTable[LETTER_COUNT] = {};
ULONG maxTabWidth = 0;

namespace {

constexpr USHORT CARD_PAGE_STYLE = BKA_AUTOPAGESIZE | BKA_MINOR;
constexpr USHORT DIVIDER_PAGE_STYLE = BKA_AUTOPAGESIZE | BKA_MAJOR;

// Here k is a sort position, not a slot. With Cole in slot 0 and adams in slot 1,
// cards[0].sortOrder is 1, so CardAt(0) is adams. k must lie in 0 to count - 1.
CardRecord& CardAt(LONG k) {
  return cardTable.cards[cardTable.cards[k].sortOrder];
}

ULONG InsertPage(HWND notebook, ULONG reference, USHORT style, USHORT order) {
  return LONGFROMMR(
      WinSendMsg(notebook, BKM_INSERTPAGE, MPFROMLONG(reference), MPFROM2SHORT(style, order)));
}

void SetTabSize(HWND notebook, LONG width, LONG height, USHORT which) {
  WinSendMsg(notebook, BKM_SETDIMENSIONS,
             MPFROM2SHORT(static_cast<USHORT>(width), static_cast<USHORT>(height)),
             MPFROMSHORT(which));
}

// The font's maximum baseline extent and the advance width of `text`, in the notebook's
// presentation space.
void MeasureText(HWND notebook, PCSZ text, LONG length, LONG* baselineExt, LONG* width) {
  HPS hps = WinGetPS(notebook);
  FONTMETRICS metrics = {};
  GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
  POINTL box[TXTBOX_COUNT] = {};
  GpiQueryTextBox(hps, length, text, TXTBOX_COUNT, box);
  WinReleasePS(hps);
  *baselineExt = metrics.lMaxBaselineExt;
  *width = box[TXTBOX_CONCAT].x;
}

void SetColour(HWND notebook, LONG colour, ULONG slot) {
  WinSendMsg(notebook, BKM_SETNOTEBOOKCOLORS, MPFROMLONG(static_cast<ULONG>(colour)),
             MPFROMLONG(slot));
}

}  // namespace

LetterTabEntry* FindLetterEntry(ULONG pageId) {
  // Letters without a divider hold 0, so a lookup of 0 would otherwise match the first unused
  // entry.
  if (pageId == 0) return nullptr;
  for (LetterTabEntry& entry : LetterTabTable)
    if (entry.letterPageId == pageId) return &entry;
  return nullptr;
}

ULONG RebuildNotebook(HWND notebook) {
  // Edits in the MLE go to their own card before the pages, and with them the identifiers the
  // edits could be matched by, are replaced.
  CommitCurrentNotes();
  // Drawing is still off on return; the worker and ApplyAppearance show the notebook afterwards.
  WinEnableWindowUpdate(notebook, FALSE);
  // Starting from 0 lets the tabs shrink when the widest card is gone.
  maxTabWidth = 0;
  // Page selections and MLE paints caused by the teardown must not start a note exchange with
  // half-built pages.
  pageSyncEnabled = FALSE;
  WinSendMsg(notebook, BKM_DELETEPAGE, MPFROMLONG(0), MPFROMSHORT(BKA_ALL));
  std::memset(LetterTabTable, 0, sizeof LetterTabTable);
  for (LONG k = 0; k < cardTable.count; ++k) {
    InsertCardPage(notebook, k);
    const CardRecord& card = CardAt(k);
    WriteTraceLine("Inserting ... Lastname: %.*s \n Cards: %.*s \n",
                   static_cast<int>(sizeof card.tabText), card.tabText,
                   static_cast<int>(sizeof card.notes), card.notes);
  }
  // Sync is back on before the turn, so selecting the first page is handled like a user's page
  // change.
  pageSyncEnabled = TRUE;
  if (cardTable.count > 0)
    WinSendMsg(notebook, BKM_TURNTOPAGE, MPFROMLONG(CardAt(0).pageId), MPVOID);
  return 0;
}

// Needs the page of position k - 1 to exist already, since the new page is placed right after it.
ULONG InsertCardPage(HWND notebook, LONG k) {
  CardRecord& card = CardAt(k);
  LONG baselineExt = 0;
  LONG width = 0;
  MeasureText(notebook, card.tabText,
              static_cast<LONG>(FieldTextLength(card.tabText, sizeof card.tabText)), &baselineExt,
              &width);
  // The tabs only grow during a build: widths 40, 55 and 30 set 51, then 66, then nothing.
  if (static_cast<ULONG>(width) > maxTabWidth) {
    maxTabWidth = static_cast<ULONG>(width);
    SetTabSize(notebook, width + 11, baselineExt + 7, BKA_MINORTAB);
  }

  ULONG pages =
      LONGFROMMR(WinSendMsg(notebook, BKM_QUERYPAGECOUNT, MPFROMLONG(0), MPFROMSHORT(BKA_END)));
  int letter = LetterIndex(card.tabText);
  // For adams and Cole the order becomes A, adams, C, Cole: each card follows the previous card,
  // then its divider is slipped in before it.
  ULONG page = pages == 0 ? InsertPage(notebook, 0, CARD_PAGE_STYLE, BKA_FIRST)
                          : InsertPage(notebook, CardAt(k - 1).pageId, CARD_PAGE_STYLE, BKA_NEXT);
  card.pageId = page;
  WinSendMsg(notebook, BKM_SETTABTEXT, MPFROMLONG(page), MPFROMP(card.tabText));
  WinSendMsg(notebook, BKM_SETPAGEWINDOWHWND, MPFROMLONG(page), MPFROMHWND(hwndMle));

  if (letter < 0 || letter >= LETTER_COUNT) return 0;
  LetterTabEntry& entry = LetterTabTable[letter];
  // Only the first card of a letter gets a divider; later ones find the entry taken.
  if (entry.letterPageId != 0) return 0;
  entry.firstCardPageId = page;
  entry.letterPageId = InsertPage(notebook, page, DIVIDER_PAGE_STYLE, BKA_PREV);
  // The tilde marks the mnemonic character: letter 2 gives "~C".
  const char text[3] = {'~', static_cast<char>('A' + letter), '\0'};
  WinSendMsg(notebook, BKM_SETTABTEXT, MPFROMLONG(entry.letterPageId), MPFROMP(text));
  return 0;
}

BOOL ApplyAppearance(HWND notebook) {
  WinEnableWindowUpdate(hwndMle, FALSE);
  WinEnableWindowUpdate(notebook, FALSE);

  FIXED pointSize = 0;
  FATTRS attrs;
  NotesFontInEffect(&pointSize, &attrs);
  char fontText[64];
  // FIXED keeps the whole points in its upper 16 bits, so 655360 becomes "10." followed by the
  // face name. The precision stops the read at FACESIZE even without a zero.
  std::snprintf(fontText, sizeof fontText, "%d.%.*s", static_cast<int>(pointSize / 65536),
                static_cast<int>(FACESIZE), attrs.szFacename);
  WinSetPresParam(notebook, PP_FONTNAMESIZE, static_cast<ULONG>(std::strlen(fontText) + 1),
                  fontText);
  WinSendMsg(hwndMle, MLM_SETFONT, MPFROMP(&attrs), MPVOID);

  LONG baselineExt = 0;
  LONG widthW = 0;
  MeasureText(notebook, "W", 1, &baselineExt, &widthW);
  // Divider tabs show a single letter, so a W is taken as the width to allow for.
  SetTabSize(notebook, widthW + 11, baselineExt + 11, BKA_MAJORTAB);
  // This uses the width left by the last build. The rebuild below measures again and replaces it
  // as soon as a card has a tab wider than 0.
  SetTabSize(notebook, static_cast<LONG>(maxTabWidth), baselineExt + 11, BKA_MINORTAB);
  SetTabSize(notebook, WinQuerySysValue(HWND_DESKTOP, SV_CXMINMAXBUTTON) / 2,
             WinQuerySysValue(HWND_DESKTOP, SV_CYMINMAXBUTTON), BKA_PAGEBUTTON);

  SetViewColours();
  RebuildNotebook(notebook);
  WinShowWindow(hwndMle, TRUE);
  WinShowWindow(notebook, TRUE);
  // The MLE's own refresh switch is separate from its window updates; HandlePageSelected may have
  // turned it off.
  WinSendMsg(hwndMle, MLM_ENABLEREFRESH, MPVOID, MPVOID);
  return TRUE;
}

// The MLE covers the card pages but keeps its own colours, so both windows get the same pair. It
// acts on hwndMle and hwndNotebook, which must exist.
void SetViewColours() {
  WinSendMsg(hwndMle, MLM_SETBACKCOLOR, MPFROMLONG(static_cast<ULONG>(cardBgColor)), MPVOID);
  SetColour(hwndNotebook, cardBgColor, BKA_BACKGROUNDPAGECOLORINDEX);
  SetColour(hwndNotebook, cardBgColor, BKA_BACKGROUNDMAJORCOLORINDEX);
  SetColour(hwndNotebook, cardBgColor, BKA_BACKGROUNDMINORCOLORINDEX);
  WinSendMsg(hwndMle, MLM_SETTEXTCOLOR, MPFROMLONG(static_cast<ULONG>(cardFgColor)), MPVOID);
  SetColour(hwndNotebook, cardFgColor, BKA_FOREGROUNDMAJORCOLORINDEX);
  SetColour(hwndNotebook, cardFgColor, BKA_FOREGROUNDMINORCOLORINDEX);
  LONG border = CLR_BLACK;
  WinSetPresParam(hwndNotebook, PP_BORDERCOLORINDEX, sizeof border, &border);
  LONG deck = deckColor;
  WinSetPresParam(hwndNotebook, PP_BACKGROUNDCOLORINDEX, sizeof deck, &deck);
}
