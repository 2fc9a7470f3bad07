#pragma once
// Static controls (class WC_STATIC): a text (SS_TEXT, drawn with its DT_* alignment) or a group
// box. With DT_MNEMONIC a tilde in the text marks a mnemonic that, in a dialog, moves the focus
// to the control after the text. Statics take no input.

#include "platform/pm/window/windowobject.h"

namespace pm {

class StaticText final : public WindowObject {};

bool IsStaticText(HWND hwnd);

MRESULT StaticTextProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pm
