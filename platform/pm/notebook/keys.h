#pragma once
// The notebook's keyboard (see notebook/input.h for the keys).

#include "platform/pm/pmwin.h"

namespace pm {

class Notebook;

// The page a key turns to from the top page; 0 when the key means nothing to the notebook.
ULONG PageForKey(const Notebook& notebook, USHORT flags, USHORT character, USHORT virtualKey);

// The window Tab or Shift+Tab (Ctrl with them too) moves the focus to: from the notebook to the
// top page's window when it is shown and enabled, from that window (which passed the key on)
// back to the notebook. NULLHANDLE for other keys and when there is nowhere to go.
HWND TabTarget(const Notebook& notebook, USHORT flags, USHORT virtualKey);

}  // namespace pm
