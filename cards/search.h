#pragma once
// Finding cards by text, case-sensitive or not, with Find Next.

#include "platform/os2.h"

// The sort position at which the last Find or Find Next stopped: the card found, or the position
// after the last card when nothing was found. Only Find sets it back to 0.
extern ULONG findPosition;

MRESULT FindDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
// The pageId of the card at sort position `position` when its tab text and notes, taken as one
// 512-byte area with whatever lies behind their zeros, contain `text`; else 0.
ULONG SearchCard(LONG position, PCSZ text, BOOL caseSensitive);
