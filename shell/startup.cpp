/*
 * Brings the program up, runs its message loop and takes it down again. TessaryMain depends on its
 * order: the anchor block and message queue come first because later calls use them, then
 * PrepareApplication registers the exit routine, loads strings, registers the window class and
 * starts the worker, and only then are the frame, notebook and notes MLE created. The startup deck
 * is loaded before recovery starts and the frame is placed. After the loop, recovery, help and the
 * worker are ended here, while the window, queue and anchor block are left to ExitCleanup.
 */
#include "shell/startup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/shared.h"
#include "base/showmessage.h"
#include "cards/cardfile.h"
#include "cards/filecmds.h"
#include "platform/pm/system/initerror.h"
#include "prefs/settings.h"
#include "resources/ids.h"
#include "shell/client.h"
#include "shell/help.h"
#include "shell/recovery.h"
#include "view/notebook.h"
#include "view/pagesync.h"
#include "view/worker.h"

static_assert(NOTEBOOK_STYLE == (WS_VISIBLE | WS_GROUP | WS_TABSTOP | BKS_BACKPAGESTR |
                                 BKS_MAJORTABTOP | BKS_ROUNDEDTABS));
static_assert(MLE_STYLE == 6);

namespace {

// The signal for failures so early that there is no message queue yet, and so no message box.
void Beep() {
  DosBeep(60, 100);
}

int MainWindowFailed() {
  ShowMessage(HWND_DESKTOP, IDMSG_MAINWINCREATEFAILED, MB_ERROR, TRUE);
  return 1;
}

// One length of a stored placement made to fit the screen: the size at least the minimum and at
// most the screen, the window wholly on the screen.
void FitSpan(LONG* at, LONG* length, LONG minimum, LONG screen) {
  *length = std::min(std::max(*length, minimum), screen);
  *at = std::clamp(*at, LONG{0}, screen - *length);
}

void PlaceFrame() {
  ProfileBlob& blob = settingsRecord.blob;
  // A width of zero means that no size is stored; the position is kept and fitted below.
  if (blob.cx == 0) {
    blob.cx = DEFAULT_FRAME_CX;
    blob.cy = DEFAULT_FRAME_CY;
  }
  // A profile from another screen, or a damaged one, must still show the window, no smaller than
  // the frame lets itself be sized (room for the menu and a usable card) and no larger than the
  // screen.
  TRACKINFO track = {};
  WinSendMsg(hwndFrame, WM_QUERYTRACKINFO, MPFROMSHORT(0), MPFROMP(&track));
  // For example, on a screen 1024 wide, a stored x of 1000 with a width of 400 becomes 624, the
  // last position that shows the whole window.
  FitSpan(&blob.x, &blob.cx, track.ptlMinTrackSize.x, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
  FitSpan(&blob.y, &blob.cy, track.ptlMinTrackSize.y, WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
  WinSetWindowPos(hwndFrame, HWND_TOP, blob.x, blob.y, blob.cx, blob.cy,
                  SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
}

}  // namespace

BOOL PrepareApplication() {
  // Registered before anything else here, so that the failure returns below and in TessaryMain
  // still get their cleanup.
  if (DosExitList(EXLST_ADD, ExitCleanup) != NO_ERROR) {
    ShowMessage(HWND_DESKTOP, IDMSG_CANNOTLOADEXITLIST, MB_ERROR, TRUE);
    DosExit(EXIT_PROCESS, 1);
  }
  if (!WinLoadString(habMain, NULLHANDLE, IDS_APPNAME, sizeof clientClassName, clientClassName))
    return FALSE;
  if (!WinLoadString(habMain, NULLHANDLE, IDS_UNTITLED, sizeof untitledName, untitledName))
    return FALSE;
  if (!WinRegisterClass(habMain, clientClassName, ClientWindowProc, CS_SIZEREDRAW | CS_CLIPCHILDREN,
                        0))
    return FALSE;
  return StartWorker();
}

int TessaryMain(int argc, char** argv) {
  habMain = WinInitialize(0);
  if (!habMain) {
    Beep();
    // The message carries the bare program name: /usr/bin/tessary gives "tessary", and a name
    // without a slash is used whole.
    const char* slash = argc > 0 ? std::strrchr(argv[0], '/') : nullptr;
    const char* program = argc > 0 ? (slash ? slash + 1 : argv[0]) : "tessary";
    std::fprintf(stderr, "%s: %s\n", program, pm::LastInitError().c_str());
    return 1;
  }
  hmqMain = WinCreateMsgQueue(habMain, 0);
  if (!hmqMain) {
    Beep();
    WinTerminate(habMain);
    return 1;
  }
  if (!PrepareApplication()) {
    ShowMessage(HWND_DESKTOP, IDMSG_INITFAILED, MB_ERROR, TRUE);
    return 1;
  }

  ULONG frameFlags = FCF_STANDARD;
  hwndFrame = WinCreateStdWindow(HWND_DESKTOP, 0, &frameFlags, clientClassName, nullptr, WS_VISIBLE,
                                 NULLHANDLE, ID_RESOURCE, &hwndClient);
  if (!hwndFrame) return MainWindowFailed();
  hwndNotebook = WinCreateWindow(hwndClient, WC_NOTEBOOK, nullptr, NOTEBOOK_STYLE, 0, 0, 0, 0,
                                 hwndClient, HWND_TOP, NOTEBOOK_WINDOW_ID, nullptr, nullptr);
  if (!hwndNotebook) return MainWindowFailed();
  RECTL rect = {};
  WinQueryWindowRect(hwndNotebook, &rect);
  hwndMle =
      WinCreateWindow(hwndClient, WC_MLE, "", MLE_STYLE, rect.xLeft, rect.yBottom, rect.xRight,
                      rect.yTop, hwndClient, HWND_TOP, MLE_WINDOW_ID, nullptr, nullptr);
  if (!hwndMle) return MainWindowFailed();
  // StartRecovery later subclasses the MLE again, so its hook sees messages first and passes them
  // on to this one.
  prevMleProc = WinSubclassWindow(hwndMle, EditorPaintHook);
  WinSendMsg(hwndMle, MLM_FORMAT, MPFROMLONG(MLFIE_NOTRANS), MPVOID);
  WinSendMsg(hwndMle, MLM_SETTEXTLIMIT, MPFROMLONG(NOTES_TEXT_LIMIT), MPVOID);
  EditorCardsReplaced();  // the MLE holds no card's notes until the first load
  hwndPopupMenu = WinLoadMenu(hwndClient, NULLHANDLE, ID_POPUPMENU);
  SetUpHelp();

  // A name that does not fit currentFileName is refused, not cut: the deck starts untitled.
  bool nameRefused = false;
  if (argc > 1) {
    if (std::strlen(argv[1]) < sizeof currentFileName)
      std::strcpy(currentFileName, argv[1]);
    else
      nameRefused = true;
  }
  if (!nameRefused) LoadStartupFile();
  StartRecovery();
  ApplyAppearance(hwndNotebook);
  PlaceFrame();
  FitNotebookToClient();
  WinShowWindow(hwndFrame, TRUE);
  WinShowWindow(hwndNotebook, TRUE);
  WinSetFocus(HWND_DESKTOP, hwndNotebook);

  QMSG qmsg;
  while (WinGetMsg(habMain, &qmsg, NULLHANDLE, 0, 0)) {
    WinDispatchMsg(habMain, &qmsg);
    NoteDispatchedMessage();
  }

  EndRecovery();
  EndHelp();
  StopWorker();
  return 0;
}

// Also runs after a normal return, when EndRecovery has already been called; the second call finds
// the locks released and reset. The window goes before the queue that serves it.
void ExitCleanup(ULONG) {
  if (WinIsWindow(habMain, hwndFrame)) WinDestroyWindow(hwndFrame);
  EndRecovery();
  WinDestroyMsgQueue(hmqMain);
  WinTerminate(habMain);
  // Hands control to the next routine on the exit list and does not return.
  DosExitList(EXLST_EXIT, nullptr);
}
