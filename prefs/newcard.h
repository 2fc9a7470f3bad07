#pragma once
// The modeless New Card dialog, which inserts one card after another.

#include "platform/os2.h"

MRESULT NewCardDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
