/*
 * Connects the program to the help manager. SetUpHelp creates the help instance, ties it to the
 * frame and only then sets helpAvailable; until that happens, the commands that message the
 * instance do nothing. It therefore has to run after the frame exists, and EndHelp releases the
 * instance at the end. The tutorial and product information commands open their own windows and
 * work without the instance.
 */
#include "shell/help.h"

#include <cstdint>

#include "base/shared.h"
#include "base/showmessage.h"
#include "resources/ids.h"
#include "shell/productinfo.h"

HWND hwndHelpInstance = NULLHANDLE;
BOOL helpAvailable = FALSE;

namespace {

// Counts the terminating zero, as do the load calls that use it.
constexpr LONG HELP_TEXT_SIZE = 20;
constexpr ULONG TUTORIAL_TEXT_SIZE = 256;

// Both stay in memory for the life of the help instance.
char helpWindowTitle[HELP_TEXT_SIZE];
char helpLibraryName[HELP_TEXT_SIZE];
HELPINIT helpInit;

// The help manager takes a pointer whose high word is 0xFFFF as a resource id in the low word, so
// table 1000 becomes 0xFFFF03E8. It must not be dereferenced.
PHELPTABLE HelpTableResource(USHORT id) {
  return reinterpret_cast<PHELPTABLE>(static_cast<std::uintptr_t>(0xFFFF0000u | id));
}

// A Help menu command: one message to the help instance, message 13 when it fails.
void HelpCommand(ULONG msg) {
  if (!helpAvailable) return;
  // The help instance answers 0 on success and an error code otherwise.
  if (LONGFROMMR(WinSendMsg(hwndHelpInstance, msg, MPVOID, MPVOID)) != 0)
    ShowMessage(hwndClient, IDMSG_HELPDISPLAYERROR, MB_ERROR, FALSE);
}

}  // namespace

void SetUpHelp() {
  helpAvailable = FALSE;
  helpInit = {};
  helpInit.cb = sizeof helpInit;
  helpInit.ulReturnCode = 0;
  helpInit.pszTutorialName = nullptr;
  helpInit.phtHelpTable = HelpTableResource(ID_HELPTABLE);
  helpInit.hmodHelpTableModule = NULLHANDLE;
  helpInit.hmodAccelActionBarModule = NULLHANDLE;
  helpInit.idAccelTable = 0;
  helpInit.idActionBar = 0;
  helpInit.pszHelpWindowTitle = helpWindowTitle;
  helpInit.fShowPanelId = CMIC_HIDE_PANEL_ID;
  helpInit.pszHelpLibraryName = helpLibraryName;

  // The structure already points at both buffers, so they need to be filled before the instance is
  // created.
  if (!WinLoadString(habMain, NULLHANDLE, IDS_HELPTITLE, HELP_TEXT_SIZE, helpWindowTitle) ||
      !WinLoadString(habMain, NULLHANDLE, IDS_HELPLIBRARY, HELP_TEXT_SIZE, helpLibraryName)) {
    ShowMessage(hwndClient, IDMSG_CANNOTLOADSTRING, MB_ERROR, FALSE);
    return;
  }
  hwndHelpInstance = WinCreateHelpInstance(habMain, &helpInit);
  // Creation can return a handle and still report an error in ulReturnCode, so both are checked.
  if (hwndHelpInstance == NULLHANDLE || helpInit.ulReturnCode != 0) {
    ShowMessage(hwndFrame, IDMSG_HELPLOADERROR, MB_ERROR, TRUE);
    return;
  }
  // The association is what lets F1 and Help requests in the frame and its children find this
  // instance.
  if (!WinAssociateHelpInstance(hwndHelpInstance, hwndFrame)) {
    ShowMessage(hwndFrame, IDMSG_HELPLOADERROR, MB_ERROR, TRUE);
    return;
  }
  helpAvailable = TRUE;
}

void EndHelp() {
  // Tests the handle, not helpAvailable, because an instance may exist although a later step of
  // SetUpHelp failed.
  if (hwndHelpInstance != NULLHANDLE) WinDestroyHelpInstance(hwndHelpInstance);
}

void ShowHelpPanel(ULONG panel) {
  if (!helpAvailable) return;
  // HM_RESOURCEID says that mp1 is a panel's number and not a pointer to its name.
  if (LONGFROMMR(WinSendMsg(hwndHelpInstance, HM_DISPLAY_HELP, MPFROMLONG(panel),
                            MPFROMSHORT(HM_RESOURCEID))) != 0)
    ShowMessage(hwndFrame, IDMSG_HELPDISPLAYERROR, MB_ERROR, TRUE);
}

// With both parameters empty, HM_DISPLAY_HELP shows the help manager's own panel on using help,
// not one of the program's.
void HelpUsing() {
  HelpCommand(HM_DISPLAY_HELP);
}
void HelpGeneral() {
  HelpCommand(HM_EXT_HELP);
}
void HelpKeys() {
  HelpCommand(HM_KEYS_HELP);
}
void HelpIndex() {
  HelpCommand(HM_HELP_INDEX);
}

void HelpTutorial() {
  char text[TUTORIAL_TEXT_SIZE];
  if (!WinLoadMessage(habMain, NULLHANDLE, IDMSG_YOURTUTORIAL, sizeof text, text)) {
    WinAlarm(HWND_DESKTOP, WA_ERROR);
    return;
  }
  WinMessageBox(HWND_DESKTOP, hwndClient, "Your tutorial can replace this message.", "Tutorial",
                ID_TUTORIALBOX, MB_OK);
}

void HelpProductInfo() {
  WinDlgBox(HWND_DESKTOP, hwndClient, ProductInfoDlgProc, NULLHANDLE, IDD_PRODUCTINFO, nullptr);
}
