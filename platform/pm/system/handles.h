#pragma once
// Handles of the window system are numbers tagged with their kind in the top four bits and never
// reused within a process, so that a stale handle or one of another kind is always recognised.

#include "platform/os/os2def.h"

namespace pm {

enum class HandleKind : ULONG {
  kAnchor = 0x1,
  kQueue = 0x2,
  kPresSpace = 0x5,
  kWindow = 0x8,
};

ULONG NewHandle(HandleKind kind);
bool IsHandleOfKind(ULONG handle, HandleKind kind);

}  // namespace pm
