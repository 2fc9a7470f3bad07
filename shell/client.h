#pragma once
// The client window: the hub that receives every command of the menu bar, the accelerators and
// the pop-up menu, the notebook's notifications and the main window's life-cycle messages.

#include "platform/os2.h"

MRESULT ClientWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void DispatchCommand(USHORT command);
// The close sequence, for WM_CLOSE and WM_DESTROY.
MRESULT AskToSaveChanges(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Makes the notebook fill a client of this size.
void SizeNotebook(LONG cx, LONG cy);
// The same for the client's present size: the frame sends no WM_SIZE when placing it keeps the
// size it was created with.
void FitNotebookToClient();
