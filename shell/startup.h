#pragma once
// The program's entry point: start-up, the main message loop and shutdown.

#include "platform/os2.h"

constexpr ULONG NOTEBOOK_WINDOW_ID = 1;
constexpr ULONG MLE_WINDOW_ID = 2;
constexpr ULONG NOTEBOOK_STYLE = 0x80030144u;
constexpr ULONG MLE_STYLE = MLS_BORDER | MLS_VSCROLL;
constexpr ULONG NOTES_TEXT_LIMIT = 490;
constexpr LONG DEFAULT_FRAME_CX = 400;
constexpr LONG DEFAULT_FRAME_CY = 300;

// Returns the exit code: 0 after the message loop has ended, 1 after a start-up failure.
int TessaryMain(int argc, char** argv);
BOOL PrepareApplication();
void ExitCleanup(ULONG terminationCode);
