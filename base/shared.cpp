/*
 * Defines the shared handles, names and flags, which start null, empty or FALSE; page syncing
 * alone starts enabled.
 */
#include "base/shared.h"

HAB habMain = NULLHANDLE;
HMQ hmqMain = NULLHANDLE;
HWND hwndFrame = NULLHANDLE;
HWND hwndClient = NULLHANDLE;
HWND hwndNotebook = NULLHANDLE;
HWND hwndMle = NULLHANDLE;
HWND hwndPopupMenu = NULLHANDLE;
PFNWP prevMleProc = nullptr;

char clientClassName[60] = {};
char untitledName[256] = {};

BOOL deckModified = FALSE;
std::atomic<BOOL> pageSyncEnabled = TRUE;
