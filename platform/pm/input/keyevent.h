#pragma once
// The parts of a WM_CHAR message: flags, repeat count and scan code in mp1, the character and
// the virtual key in mp2.

#include "platform/pm/pmwin.h"

namespace pm {

struct KeyEvent {
  USHORT flags;
  USHORT character;
  USHORT virtualKey;

  static KeyEvent From(MPARAM mp1, MPARAM mp2) {
    return {SHORT1FROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)};
  }
  bool up() const { return (flags & KC_KEYUP) != 0; }
  bool shift() const { return (flags & KC_SHIFT) != 0; }
  bool ctrl() const { return (flags & KC_CTRL) != 0; }
  bool alt() const { return (flags & KC_ALT) != 0; }
  bool isVirtual(USHORT vk) const { return (flags & KC_VIRTUALKEY) != 0 && virtualKey == vk; }
  // A character to type: a printable byte without Ctrl or Alt.
  bool typesCharacter() const {
    return (flags & KC_CHAR) != 0 && !ctrl() && !alt() && character >= 0x20 && character <= 0xFF &&
           character != 0x7F;
  }
};

}  // namespace pm
