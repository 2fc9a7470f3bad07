#pragma once
// Finding cards by text, case-sensitive or not, with Find Next.

#include "platform/os2.h"

MRESULT FindDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
// The pageId of the card at sort position `position` when its notes contain `text`, else 0.
ULONG SearchCard(LONG position, PCSZ text, BOOL caseSensitive);
