#pragma once
// The message loop that modal dialogs, message boxes and the standard dialogs run: it takes and
// dispatches the calling thread's messages, as the program's own loop does, until done() is
// true. It serves other threads' sends like any loop, and a modal loop inside a handler keeps
// the dispatch gate that handler holds (see message/dispatchgate.h).

#include <functional>

#include "platform/pm/pmwin.h"

namespace pm {

// False when WM_QUIT ended the loop; the WM_QUIT is posted again for the loop outside.
bool RunModalLoop(HAB hab, const std::function<bool()>& done);

}  // namespace pm
