#pragma once
// Printing every card's notes, or the current card's notes, to the first parallel port. A
// printer that cannot be reached or that refuses the job is told in a message box.

#include "platform/os2.h"

BOOL PrintAll();
BOOL PrintCurrent();
