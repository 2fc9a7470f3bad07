#pragma once
// Accelerator translation: a key press matching an entry of a table becomes the entry's command,
// sent as WM_COMMAND (or WM_SYSCOMMAND, WM_HELP) from CMDSRC_ACCELERATOR to the frame. Virtual
// keys match with exactly the entry's Shift, Ctrl and Alt; characters match ignoring case and
// Shift. Key releases never match.

#include "platform/pm/pmwin.h"
#include "platform/pm/resource.h"

namespace pm {

bool TranslateAccelerator(const AccelTableDef& table, HWND frame, QMSG& qmsg);
// The keys every frame knows: Alt+F4 closes it, F1 asks for help.
bool TranslateSystemKey(HWND frame, QMSG& qmsg);

}  // namespace pm
