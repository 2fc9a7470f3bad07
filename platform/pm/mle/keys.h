#pragma once
// The MLE's keyboard (see mle/input.h for the keys).

#include "platform/pm/mle/mle.h"

namespace pm {

// True when the key meant something to the MLE.
bool HandleMleKey(Mle& mle, USHORT flags, USHORT character, USHORT virtualKey);

}  // namespace pm
