#pragma once
// The worker thread: an object window on a second thread that serves, one at a time and in
// posting order, the notebook work the UI thread hands off. It reaches the notebook and the
// notes MLE only by synchronous sends.
//
// The card table needs no lock: the window system's dispatch gate makes each request the
// worker handles exclusive with every UI-thread handler of a posted message or of input, and
// the UI-thread handlers that run inside the worker's sends are part of that request.

#include "platform/os2.h"

constexpr ULONG UM_REBUILD_NOTEBOOK = WM_USER + 1;
constexpr ULONG UM_DELETE_CARD = WM_USER + 3;  // mp1: the page identifier of the card
constexpr ULONG UM_LOAD_PAGE_TEXT = WM_USER + 4;
constexpr ULONG UM_WORKER_FAILED = WM_USER + 300;  // to the client window

constexpr ULONG WORKER_WINDOW_ID = 1002;
constexpr ULONG WORKER_START_TIMEOUT = 10000;  // ms
constexpr ULONG WORKER_STACK_SIZE = 8192;

extern HWND hwndWorker;
extern BOOL workerReady;

BOOL StartWorker();
APIRET StopWorker();
BOOL PostToWorker(ULONG msg, MPARAM mp1, MPARAM mp2);
void WorkerThreadMain(ULONG param);
MRESULT WorkerWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
