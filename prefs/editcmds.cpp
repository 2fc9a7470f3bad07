/*
 * Turns the Edit commands into messages to the notes editor hwndMle, and enables menu items
 * according to what the editor, the clipboard and the help system can do at the moment.
 * UpdateMenuState picks the routine by menu id and ignores other menus.
 */
#include "prefs/editcmds.h"

#include <initializer_list>

#include "base/helppanel.h"
#include "base/shared.h"
#include "base/showmessage.h"
#include "resources/ids.h"
#include "view/pagesync.h"
#include "view/viewcolours.h"

namespace {

void SendToMle(ULONG msg) {
  WinSendMsg(hwndMle, msg, MPVOID, MPVOID);
}

ULONG QueryMle(ULONG msg, MPARAM mp1 = MPVOID) {
  return LONGFROMMR(WinSendMsg(hwndMle, msg, mp1, MPVOID));
}

BOOL ClipboardHoldsText() {
  // When the clipboard can't be opened its content is unknown, so Paste stays enabled; nothing was
  // opened, so nothing is closed.
  if (!WinOpenClipbrd(habMain)) return TRUE;
  ULONG info = 0;
  BOOL text = WinQueryClipbrdFmtInfo(habMain, CF_TEXT, &info);
  WinCloseClipbrd(habMain);
  return text;
}

void UpdateEditMenu(HWND menu) {
  // Without a selection both ends are equal: a cursor at 5 gives 5 and 5, and the three items are
  // disabled.
  BOOL selected = QueryMle(MLM_QUERYSEL, MPFROMLONG(MLFQS_MINSEL)) !=
                  QueryMle(MLM_QUERYSEL, MPFROMLONG(MLFQS_MAXSEL));
  SetMenuItemEnabled(menu, IDM_EDIT_CUT, selected);
  SetMenuItemEnabled(menu, IDM_EDIT_COPY, selected);
  SetMenuItemEnabled(menu, IDM_EDIT_CLEAR, selected);
  SetMenuItemEnabled(menu, IDM_EDIT_UNDO, QueryMle(MLM_QUERYUNDO) != 0);
  SetMenuItemEnabled(menu, IDM_EDIT_PASTE, ClipboardHoldsText());
}

void UpdateHelpMenu(HWND menu) {
  for (USHORT item : {IDM_HELP_USING, IDM_HELP_GENERAL, IDM_HELP_KEYS, IDM_HELP_INDEX})
    SetMenuItemEnabled(menu, item, helpAvailable);
}

}  // namespace

void EditUndo() {
  if (QueryMle(MLM_UNDO) == 0) ShowMessage(hwndMle, IDMSG_UNDOFAILED, MB_ERROR, FALSE);
  ULONG undo = QueryMle(MLM_QUERYUNDO);
  // The high word is compared with message ids. After a colour change is undone, the globals are
  // read back from the editor, since saving the settings stores them.
  if (undo != 0 && (HIUSHORT(undo) == MLM_SETTEXTCOLOR || HIUSHORT(undo) == MLM_SETBACKCOLOR)) {
    cardFgColor = static_cast<LONG>(QueryMle(MLM_QUERYTEXTCOLOR));
    cardBgColor = static_cast<LONG>(QueryMle(MLM_QUERYBACKCOLOR));
    WinInvalidateRect(hwndMle, nullptr, TRUE);
  }
}

void EditCut() {
  SendToMle(MLM_CUT);
}
void EditCopy() {
  SendToMle(MLM_COPY);
}
void EditPaste() {
  SendToMle(MLM_PASTE);
}
void EditClear() {
  SendToMle(MLM_CLEAR);
}

void CardToClipboard() {
  // The notes editor may still hold a discarded card's text (after File New, or once the last
  // card is gone); only a card of the deck goes to the clipboard.
  if (!EditorHoldsTopCard()) {
    WinAlarm(HWND_DESKTOP, WA_WARNING);
    return;
  }
  ULONG length = QueryMle(MLM_QUERYTEXTLENGTH);
  // MLM_COPY takes just the selection, so the whole text is selected first.
  WinSendMsg(hwndMle, MLM_SETSEL, MPFROMLONG(0), MPFROMLONG(length));
  SendToMle(MLM_COPY);
}

void UpdateMenuState(USHORT menuId, HWND menu) {
  if (menuId == IDM_EDIT)
    UpdateEditMenu(menu);
  else if (menuId == IDM_HELP)
    UpdateHelpMenu(menu);
}

void SetMenuItemEnabled(HWND menu, USHORT itemId, BOOL enabled) {
  // The second pair is mask and value, so the item's other attributes stay as they are.
  WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(itemId, TRUE),
             MPFROM2SHORT(MIA_DISABLED, enabled ? 0 : MIA_DISABLED));
}
