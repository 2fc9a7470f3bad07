#pragma once
// Help as every part of the program asks for it; the help manager's set-up is the shell's.

#include "platform/os2.h"

// TRUE only once the help instance exists without error and is tied to the frame.
extern BOOL helpAvailable;

// Shows a help panel when help is available.
void ShowHelpPanel(ULONG panel);
