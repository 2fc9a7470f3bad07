#pragma once
// Printing every card's notes, or the current card's notes, to the first parallel port.

#include "platform/os2.h"

BOOL PrintAll();
BOOL PrintCurrent();
