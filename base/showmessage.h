#pragma once
// Shows a text of the message table in a message box captioned "Tessary Warning". When the
// message cannot be loaded, only the error alarm sounds and the result is MBID_ERROR.

#include "platform/pm/pmwin.h"

ULONG ShowMessage(HWND owner, ULONG messageId, ULONG style, BOOL alarm);
// The same, with `name` in place of the message's "%1" (a file's name, for instance).
ULONG ShowMessageNaming(HWND owner, ULONG messageId, ULONG style, BOOL alarm, PCSZ name);
// For a WM_CONTROL notice: a paste into one of the owner's entry fields or MLEs left out
// characters no card can hold (EN_CHARSLEFTOUT, MLN_CHARSLEFTOUT), which is said once for that
// paste. FALSE for any other notice.
BOOL ReportCharactersLeftOut(HWND owner, USHORT code);
