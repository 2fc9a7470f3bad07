#pragma once
// The FATTRS font a window has been given (the MLE's MLM_SETFONT), so that a presentation space
// of that window measures with it from any thread. Thread-safe.

#include <optional>

#include "platform/pm/gpi/font.h"

namespace pm {

void SetWindowFont(HWND hwnd, const FATTRS& font);
void ForgetWindowFont(HWND hwnd);
std::optional<FATTRS> WindowFont(HWND hwnd);

// The font a window's presentation space measures with: the window's FATTRS (an MLE's), else
// its PP_FONTNAMESIZE, else the default font.
FontRequest WindowFontRequest(HWND window);

}  // namespace pm
