#pragma once
// The modal Configure Colors dialog.

#include "platform/os2.h"

MRESULT ColoursDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL FillColourLists(HWND dialog);
BOOL ApplyColours(HWND dialog);
