#pragma once
// A Qt key event as the window system's keyboard message (WM_CHAR's flags, character and
// virtual key). Characters are code page 437 bytes; one that code page 437 cannot hold is
// refused (the key gives nothing).

#include <QKeyEvent>
#include <optional>

#include "platform/pm/pmwin.h"

namespace pm::qt {

struct CoreKey {
  USHORT flags = 0;  // KC_*
  USHORT character = 0;
  USHORT virtualKey = 0;
  UCHAR scanCode = 0;
};

std::optional<CoreKey> TranslateKey(const QKeyEvent& event);

}  // namespace pm::qt
