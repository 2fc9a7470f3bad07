#pragma once
// The modal product information dialog, its system menu cut down to Move and Close.

#include "platform/os2.h"

MRESULT ProductInfoDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
void TrimSystemMenu(HWND dialog);
