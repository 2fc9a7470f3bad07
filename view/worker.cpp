/*
 * Runs notebook work on a second thread behind an object window. StartWorker creates the thread
 * and waits until its window exists; PostToWorker then queues requests, which WorkerWindowProc
 * serves through the notebook and page functions. StopWorker queues WM_CLOSE and waits for the
 * thread to end. workerReady and the start event carry the outcome of the start back to the
 * caller.
 */
#include "view/worker.h"

#include "base/shared.h"
#include "resources/ids.h"
#include "view/cardops.h"
#include "view/notebook.h"
#include "view/pagesync.h"

HWND hwndWorker = NULLHANDLE;
BOOL workerReady = FALSE;

namespace {

HAB habWorker = NULLHANDLE;
HMQ hmqWorker = NULLHANDLE;
char workerClassName[60] = {};
HEV workerStartEvent = NULLHANDLE;
TID workerThreadId = 0;

bool CreateWorkerWindow() {
  if (!WinLoadString(habWorker, NULLHANDLE, IDS_OBJECTCLASS, sizeof workerClassName,
                     workerClassName))
    return false;
  if (!WinRegisterClass(habWorker, workerClassName, WorkerWindowProc, 0, 0)) return false;
  hwndWorker = WinCreateWindow(HWND_OBJECT, workerClassName, nullptr, 0, 0, 0, 0, 0, NULLHANDLE,
                               HWND_TOP, WORKER_WINDOW_ID, nullptr, nullptr);
  return hwndWorker != NULLHANDLE;
}

void ReportFailure() {
  WinPostMsg(hwndClient, UM_WORKER_FAILED, MPVOID, MPVOID);
}

}  // namespace

BOOL StartWorker() {
  if (workerReady) return FALSE;
  // The event must exist before the thread does, because the thread posts it.
  DosCreateEventSem(nullptr, &workerStartEvent, 0, FALSE);
  APIRET created =
      DosCreateThread(&workerThreadId, WorkerThreadMain, 0, CREATE_READY, WORKER_STACK_SIZE);
  APIRET waited = WinWaitEventSem(workerStartEvent, WORKER_START_TIMEOUT);
  return waited == NO_ERROR && created == NO_ERROR && workerReady;
}

APIRET StopWorker() {
  // WM_CLOSE waits its turn behind requests already posted; the default window procedure answers
  // it with WM_QUIT, which ends the loop.
  PostToWorker(WM_CLOSE, MPVOID, MPVOID);
  // Serves the worker's sends while it waits, so a request still running completes.
  return DosWaitThread(&workerThreadId, DCWW_WAIT);
}

BOOL PostToWorker(ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinPostMsg(hwndWorker, msg, mp1, mp2);
}

void WorkerThreadMain(ULONG) {
  habWorker = WinInitialize(0);
  if (!habWorker) {
    ReportFailure();
    DosExit(EXIT_THREAD, 0);
  }
  hmqWorker = WinCreateMsgQueue(habWorker, 0);
  if (!hmqWorker) {
    ReportFailure();
    WinTerminate(habWorker);
    DosExit(EXIT_THREAD, 0);
  }

  if (CreateWorkerWindow()) {
    // Set before the event is posted, since StartWorker reads it as soon as it wakes.
    workerReady = TRUE;
    DosPostEventSem(workerStartEvent);
    QMSG qmsg;
    while (WinGetMsg(habWorker, &qmsg, NULLHANDLE, 0, 0))
      WinDispatchMsg(habWorker, &qmsg);
  } else {
    ReportFailure();
  }

  // After a failed creation hwndWorker is null and there is nothing to destroy. The window goes
  // before its queue, and the queue before the anchor block.
  if (WinIsWindow(habWorker, hwndWorker)) WinDestroyWindow(hwndWorker);
  WinDestroyMsgQueue(hmqWorker);
  WinTerminate(habWorker);
  // A failed window creation must wake StartWorker too; it then sees workerReady still FALSE and
  // returns FALSE.
  if (!workerReady) DosPostEventSem(workerStartEvent);
  DosExit(EXIT_THREAD, 0);
}

MRESULT WorkerWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case UM_REBUILD_NOTEBOOK:
      RebuildNotebook(hwndNotebook);
      // RebuildNotebook leaves drawing off, so the notebook is shown here.
      WinShowWindow(hwndNotebook, TRUE);
      WinEnableWindowUpdate(hwndMle, TRUE);
      WinSendMsg(hwndMle, MLM_ENABLEREFRESH, MPVOID, MPVOID);
      return 0;
    case UM_DELETE_CARD:
      // The request names a page, and DeleteCard looks up its slot when it runs, as slots may have
      // moved since the post.
      DeleteCard(hwndNotebook, LONGFROMMP(mp1));
      WinShowWindow(hwndNotebook, TRUE);
      WinSendMsg(hwndMle, MLM_ENABLEREFRESH, MPVOID, MPVOID);
      return 0;
    case UM_LOAD_PAGE_TEXT:
      // Loads whichever page is on top now, not the one on top when the request was posted.
      LoadTopPageNotes();
      return 0;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
