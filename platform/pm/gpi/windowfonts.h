#pragma once
// The FATTRS font a window has been given (the MLE's MLM_SETFONT), so that a presentation space
// of that window measures with it from any thread. Thread-safe.

#include <optional>

#include "platform/pm/pmgpi.h"

namespace pm {

void SetWindowFont(HWND hwnd, const FATTRS& font);
void ForgetWindowFont(HWND hwnd);
std::optional<FATTRS> WindowFont(HWND hwnd);

}  // namespace pm
