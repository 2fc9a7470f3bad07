#pragma once
// The three view colours, indices into the default colour table.

#include "platform/os2.h"

extern LONG cardFgColor;  // notes and tab texts
extern LONG cardBgColor;  // notes, pages and tabs
extern LONG deckColor;    // the notebook around the pages
