#pragma once
// The notebook's keyboard (see notebook_input.h for the keys).

#include "platform/pm/pmwin.h"

namespace pm {

class Notebook;

// The page a key turns to from the top page; 0 when the key means nothing to the notebook.
ULONG PageForKey(const Notebook& notebook, USHORT flags, USHORT character, USHORT virtualKey);

}  // namespace pm
