/*
 * Lets the user choose the three view colours by name. WM_INITDLG loads the names and fills each
 * list, selecting the colour in effect; Apply turns the text of each box back into a colour index,
 * writes it through the box's pointer and has SetViewColours pass it to the windows. ApplyColours
 * matches against the names FillColourLists loaded, so the fill must come first.
 */
#include "view/colours.h"

#include <cstring>

#include "base/helppanel.h"
#include "base/shared.h"
#include "base/showmessage.h"
#include "resources/ids.h"
#include "view/notebook.h"
#include "view/viewcolours.h"

namespace {

constexpr int COLOUR_NAME_SIZE = 20;

char colorNames[COLORNAME_COUNT][COLOUR_NAME_SIZE];

// Entry i belongs to the string IDS_COLORNAME_FIRST + i: CLR_RED at index 2 takes its name from
// IDS_COLORNAME_FIRST + 2. Reorder both or neither.
const LONG colorIndexTable[COLORNAME_COUNT] = {
    CLR_BLACK,    CLR_BLUE,      CLR_RED,      CLR_PINK,     CLR_GREEN,
    CLR_CYAN,     CLR_YELLOW,    CLR_DARKGRAY, CLR_DARKBLUE, CLR_DARKRED,
    CLR_DARKPINK, CLR_DARKGREEN, CLR_DARKCYAN, CLR_BROWN,    CLR_PALEGRAY,
};

struct ColourBox {
  USHORT id;
  LONG* colour;
};

// The order in which the boxes are filled and read.
const ColourBox colourBoxes[] = {
    {IDC_COLORS_FGCARD, &cardFgColor},
    {IDC_COLORS_BGCARD, &cardBgColor},
    {IDC_COLORS_BGDECK, &deckColor},
};

BOOL FailedToLoad() {
  ShowMessage(hwndClient, IDMSG_CANNOTLOADSTRING, MB_ERROR, FALSE);
  return FALSE;
}

}  // namespace

BOOL FillColourLists(HWND dialog) {
  for (USHORT i = 0; i < COLORNAME_COUNT; ++i)
    if (!WinLoadString(habMain, NULLHANDLE, IDS_COLORNAME_FIRST + i, COLOUR_NAME_SIZE,
                       colorNames[i]))
      return FailedToLoad();
  for (const ColourBox& box : colourBoxes) {
    HWND list = WinWindowFromID(dialog, box.id);
    for (int j = 0; j < COLORNAME_COUNT; ++j) {
      // The list sorts as it grows, so the row it reports can differ from j and is the one to
      // select.
      SHORT r = static_cast<SHORT>(SHORT1FROMMR(
          WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_SORTASCENDING)),
                     MPFROMP(colorNames[j]))));
      if (r == LIT_MEMERROR || r == LIT_ERROR) return FailedToLoad();
      if (colorIndexTable[j] == *box.colour)
        WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(r)), MPFROMLONG(TRUE));
    }
  }
  return TRUE;
}

BOOL ApplyColours(HWND dialog) {
  for (const ColourBox& box : colourBoxes) {
    char name[COLOUR_NAME_SIZE];
    WinQueryWindowText(WinWindowFromID(dialog, box.id), sizeof name, name);
    // An empty box keeps its colour. CLR_WHITE, the initial background, has no entry in the table
    // and so no row to preselect.
    if (name[0] == '\0') continue;
    for (int i = 0; i < COLORNAME_COUNT; ++i) {
      if (std::strcmp(colorNames[i], name) == 0) {
        *box.colour = colorIndexTable[i];
        break;
      }
    }
  }
  // Both windows stop drawing until every colour is set; WinShowWindow then makes them visible
  // again.
  WinEnableWindowUpdate(hwndMle, FALSE);
  WinEnableWindowUpdate(hwndNotebook, FALSE);
  SetViewColours();
  WinShowWindow(hwndMle, TRUE);
  WinShowWindow(hwndNotebook, TRUE);
  return TRUE;
}

MRESULT ColoursDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      if (!FillColourLists(dialog)) WinDismissDlg(dialog, FALSE);
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case IDC_COLORS_APPLY:
          ApplyColours(dialog);
          break;
        case DID_CANCEL:
          WinDismissDlg(dialog, TRUE);
          break;
      }
      return 0;
    case WM_HELP:
      ShowHelpPanel(PANEL_COLORS);
      return 0;
  }
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}
