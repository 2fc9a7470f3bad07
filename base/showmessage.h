#pragma once
// Shows a text of the message table in a message box captioned "Tessary Warning". When the
// message cannot be loaded, only the error alarm sounds and the result is MBID_ERROR.

#include "platform/pm/pmwin.h"

ULONG ShowMessage(HWND owner, ULONG messageId, ULONG style, BOOL alarm);
