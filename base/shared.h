#pragma once
// Window handles and flags that start-up writes and every part of the program reads. They live
// for the whole process; the card table's own rules say which thread may touch what and when.

#include <atomic>

#include "platform/os2.h"

extern HAB habMain;  // the UI thread's anchor block
extern HMQ hmqMain;
extern HWND hwndFrame;  // window id 1
extern HWND hwndClient;
extern HWND hwndNotebook;   // child of the client, id 1
extern HWND hwndMle;        // child of the client, id 2: the page window of every card page
extern HWND hwndPopupMenu;  // menu resource 2
extern PFNWP prevMleProc;   // the notes MLE's procedure before EditorPaintHook

extern char clientClassName[60];  // string 2
extern char untitledName[256];    // string 7, shown in the title when no file is named

// The deck changed since the user last answered the save question or saved.
extern BOOL deckModified;
// FALSE while the notebook is rebuilt or a card deleted: page selections then copy and load
// nothing. Atomic because the paint hook reads it, and the UI thread serves paints while the
// worker's request runs between its sends.
extern std::atomic<BOOL> pageSyncEnabled;
