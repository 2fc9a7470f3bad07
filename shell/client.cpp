/*
 * Routes what reaches the client window to the code that does the work. Menu, accelerator and
 * pop-up commands go from ClientWindowProc through DispatchCommand to a table of handlers, while
 * sizing, notebook notifications, settings and recovery are handled by message. Deleting a card is
 * passed on to the worker by a posted message. Closing and destroying share AskToSaveChanges,
 * which relies on the deckModified flag being reset once the user's answer has been carried out.
 */
#include "shell/client.h"

#include "base/shared.h"
#include "base/showmessage.h"
#include "cards/filecmds.h"
#include "cards/print.h"
#include "cards/search.h"
#include "prefs/editcmds.h"
#include "prefs/fontsel.h"
#include "prefs/newcard.h"
#include "prefs/settings.h"
#include "resources/ids.h"
#include "shell/help.h"
#include "shell/recovery.h"
#include "view/colours.h"
#include "view/pagesync.h"
#include "view/worker.h"

namespace {

// Keeps the menu on the screen horizontally and vertically, opens it with button 2 held down, and
// lets button 1 or the keyboard choose an item.
constexpr ULONG POPUP_FLAGS =
    PU_HCONSTRAIN | PU_VCONSTRAIN | PU_MOUSEBUTTON2DOWN | PU_MOUSEBUTTON1 | PU_KEYBOARD;
static_assert(POPUP_FLAGS == 0x256);

// NULLHANDLE until the first use. A dialog must hide itself rather than be destroyed, or the
// handle kept here would go stale.
HWND hwndNewCardDlg = NULLHANDLE;
HWND hwndFindDlg = NULLHANDLE;

// The two modeless dialogs are created once and shown again through the same handle.
void ShowModelessDialog(HWND* dialog, PFNWP proc, ULONG id) {
  // A failed load leaves the handle at NULLHANDLE, so the next command tries to create the dialog
  // again.
  if (*dialog != NULLHANDLE) {
    WinShowWindow(*dialog, TRUE);
    WinSetFocus(HWND_DESKTOP, *dialog);
    return;
  }
  *dialog = WinLoadDlg(HWND_DESKTOP, hwndClient, proc, NULLHANDLE, id, nullptr);
}

void DeleteCommand() {
  if (ShowMessage(hwndClient, IDMSG_DELETECARD, MB_YESNO, FALSE) != MBID_YES) return;
  // Asked for only after the user says yes, and sent along in the message, so the worker gets the
  // page that was on top at that moment even if another is turned up before it runs.
  ULONG top = LONGFROMMR(
      WinSendMsg(hwndNotebook, BKM_QUERYPAGEID, MPFROMLONG(0), MPFROM2SHORT(BKA_TOP, BKA_MINOR)));
  PostToWorker(UM_DELETE_CARD, MPFROMLONG(top), MPVOID);
  deckModified = TRUE;
}

struct Command {
  USHORT id;
  void (*run)();
};

// Lambdas wrap the handlers that need arguments or whose signature differs from a plain void
// function. They capture nothing, which is what lets them convert to the function pointer in
// Command.
const Command commandTable[] = {
    {IDM_FILE_NEW, FileNew},
    {IDM_FILE_OPEN, FileOpen},
    {IDM_FILE_SAVE, [] { FileSave(); }},
    {IDM_FILE_SAVEAS, [] { FileSaveAs(); }},
    {IDM_EDIT_UNDO, EditUndo},
    {IDM_EDIT_CUT, EditCut},
    {IDM_EDIT_COPY, EditCopy},
    {IDM_EDIT_PASTE, EditPaste},
    {IDM_EDIT_CLEAR, EditClear},
    {IDM_EDIT_CARDTOCLIP, CardToClipboard},
    {IDM_OPTIONS_COLORS,
     [] { WinDlgBox(HWND_DESKTOP, hwndClient, ColoursDlgProc, NULLHANDLE, IDD_COLORS, nullptr); }},
    {IDM_OPTIONS_FONT, ChooseNotesFont},
    {IDM_CARD_DELETE, DeleteCommand},
    {IDM_PRINT_ALL, [] { PrintAll(); }},
    {IDM_PRINT_CURRENT, [] { PrintCurrent(); }},
    {IDM_CARD_NEW, [] { ShowModelessDialog(&hwndNewCardDlg, NewCardDlgProc, IDD_NEWCARD); }},
    {IDM_CARD_FIND, [] { ShowModelessDialog(&hwndFindDlg, FindDlgProc, IDD_FIND); }},
    {IDM_HELP_USING, HelpUsing},
    {IDM_HELP_GENERAL, HelpGeneral},
    {IDM_HELP_KEYS, HelpKeys},
    {IDM_HELP_INDEX, HelpIndex},
    {IDM_HELP_TUTORIAL, HelpTutorial},
    {IDM_HELP_PRODUCTINFO, HelpProductInfo},
};

}  // namespace

void DispatchCommand(USHORT command) {
  // The first match wins, and an id without an entry is silently ignored.
  for (const Command& entry : commandTable)
    if (entry.id == command) {
      entry.run();
      return;
    }
}

void SizeNotebook(LONG cx, LONG cy) {
  // Without SWP_MOVE and SWP_ZORDER the position and the sibling window are ignored; only the size
  // changes, and the notebook is made visible.
  WinSetWindowPos(hwndNotebook, NULLHANDLE, 0, 0, cx, cy, SWP_SIZE | SWP_SHOW);
}

void FitNotebookToClient() {
  RECTL client = {};
  WinQueryWindowRect(hwndClient, &client);
  SizeNotebook(client.xRight - client.xLeft, client.yTop - client.yBottom);
}

MRESULT AskToSaveChanges(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // A kill or a logout while the question waits for its answer loses nothing.
  KeepRecoveryCopy();
  // Returning 0 for WM_CLOSE keeps the window open, because the default procedure, which would end
  // the program, is never reached.
  switch (OfferToSaveChanges()) {
    case SaveOffer::Cancelled:
      return 0;
    case SaveOffer::SaveFailed:
      // The user asked for the changes to be kept: the window stays while it can, and the copy
      // stays with the changes.
      if (msg == WM_CLOSE) return 0;
      // Reached only for WM_DESTROY, when the window can no longer be kept.
      break;
    default:
      // The changes were either saved or given up, so there is nothing left to recover.
      DiscardRecoveryCopy();
      break;
  }
  // A completed close is followed by WM_DESTROY, which comes through here again and must not find
  // the deck still marked as changed.
  deckModified = FALSE;
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MRESULT ClientWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      LoadSettings(&settingsRecord);
      // The window is still being created, so the frame's handle is taken from the creation data.
      UpdateTitle(static_cast<PCREATESTRUCT>(PVOIDFROMMP(mp2))->hwndParent);
      return 0;
    case WM_DESTROY:
    case WM_CLOSE:
      return AskToSaveChanges(hwnd, msg, mp1, mp2);
    case WM_SIZE:
      SizeNotebook(SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
      return 0;
    case WM_COMMAND:
      DispatchCommand(SHORT1FROMMP(mp1));
      return 0;
    case WM_CONTROL:
      // Runs first and can use up the notification; only what it declines goes on to the page
      // handling.
      if (ReportCharactersLeftOut(hwnd, SHORT2FROMMP(mp1))) return 0;
      // mp2 points to a PAGESELECTNOTIFY only for the notebook's page selection, so the id and the
      // code go along to be checked before the pointer is used.
      HandlePageSelected(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1),
                         static_cast<PPAGESELECTNOTIFY>(PVOIDFROMMP(mp2)));
      return 0;
    case WM_INITMENU:
      UpdateMenuState(SHORT1FROMMP(mp1), HWNDFROMMP(mp2));
      return 0;
    case WM_SAVEAPPLICATION:
      SaveSettings(&settingsRecord);
      return 0;
    case WM_BUTTON2DOWN:
      // The casts keep the sign of the coordinates: 0xFFFE has to become -2, not 65534.
      WinPopupMenu(hwnd, hwnd, hwndPopupMenu, static_cast<SHORT>(SHORT1FROMMP(mp1)),
                   static_cast<SHORT>(SHORT2FROMMP(mp1)), 0, POPUP_FLAGS);
      return 0;
    case HM_QUERY_KEYS_HELP:
      // The help instance sends this query after HelpKeys has asked it for keys help, and shows
      // the panel returned here.
      return MRFROMSHORT(PANEL_KEYS);
    case DM_DRAGOVER:
      return MRFROM2SHORT(DOR_NODROPOP, 0);
    case UM_RECOVERY_SNAPSHOT:
      KeepRecoveryCopy();
      return 0;
    case UM_OFFER_RECOVERY:
      OfferRecovery();
      return 0;
    case UM_WORKER_FAILED:
      ShowMessage(HWND_DESKTOP, IDMSG_INITFAILED, MB_ERROR, TRUE);
      // Posted, not sent, so this message finishes first and the close then takes the usual path
      // with its question about unsaved changes.
      WinPostMsg(hwndClient, WM_CLOSE, MPVOID, MPVOID);
      return 0;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
