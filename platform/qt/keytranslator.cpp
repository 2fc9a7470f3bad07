/*
 * Builds the core's key message from a Qt key event in one pass: modifiers and scan code first,
 * then the virtual key, then the character. Each part found sets its own KC_ flag, so a reader of
 * the result goes by the flags and not by zero values. The key forwarder posts what comes back,
 * and takes an empty result as a key with nothing to send.
 */
#include "platform/qt/keytranslator.h"

#include "platform/qt/cp437.h"

namespace pm::qt {

namespace {

// Returns 0 for a key without a virtual key, which the caller reads as "leave KC_VIRTUALKEY off".
USHORT VirtualKeyFor(int key) {
  switch (key) {
    case Qt::Key_Backspace:
      return VK_BACKSPACE;
    case Qt::Key_Tab:
      return VK_TAB;
    case Qt::Key_Backtab:
      return VK_BACKTAB;
    case Qt::Key_Return:
      return VK_NEWLINE;
    case Qt::Key_Enter:
      return VK_ENTER;
    case Qt::Key_Escape:
      return VK_ESC;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PAGEUP;
    case Qt::Key_PageDown:
      return VK_PAGEDOWN;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CTRL;
    case Qt::Key_Alt:
      return VK_ALT;
    default:
      // Counts on both ranges running in step: F3 is Key_F1 + 2 and so becomes VK_F1 + 2.
      if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<USHORT>(VK_F1 + (key - Qt::Key_F1));
      return 0;
  }
}

}  // namespace

std::optional<CoreKey> TranslateKey(const QKeyEvent& event) {
  CoreKey k;
  Qt::KeyboardModifiers mods = event.modifiers();
  if (mods & Qt::ShiftModifier) k.flags |= KC_SHIFT;
  if (mods & Qt::ControlModifier) k.flags |= KC_CTRL;
  if (mods & Qt::AltModifier) k.flags |= KC_ALT;
  if (event.type() == QEvent::KeyRelease) k.flags |= KC_KEYUP;
  // The field holds one byte, so a native code such as 0x148 is cut to 0x48. A result of 0 counts
  // as no scan code.
  k.scanCode = static_cast<UCHAR>(event.nativeScanCode() & 0xFF);
  if (k.scanCode != 0) k.flags |= KC_SCANCODE;
  int key = event.key();
  k.virtualKey = VirtualKeyFor(key);
  if (k.virtualKey != 0) k.flags |= KC_VIRTUALKEY;
  // With Ctrl or Alt the character is the key's own letter, as the keyboard shows it.
  if ((mods & (Qt::ControlModifier | Qt::AltModifier)) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    // Ctrl+C gives 'c' and Ctrl+Shift+C gives 'C' ('A' + 2). The event's text won't do here, since
    // with Ctrl it is usually a control character.
    char c = static_cast<char>((mods & Qt::ShiftModifier ? 'A' : 'a') + (key - Qt::Key_A));
    k.character = static_cast<unsigned char>(c);
    k.flags |= KC_CHAR;
  } else if (!event.text().isEmpty() && event.text()[0].isPrint()) {
    // A printable character without a code page 437 byte drops the whole key, even if a virtual
    // key was found.
    auto byte = Cp437::instance().byteFor(event.text().toUcs4().value(0));
    if (!byte) return std::nullopt;
    k.character = static_cast<unsigned char>(*byte);
    k.flags |= KC_CHAR;
  } else if (k.virtualKey == VK_SPACE) {
    // Reached when Space comes with empty or unprintable text, so it still carries its character.
    k.character = ' ';
    k.flags |= KC_CHAR;
  }
  if ((k.flags & (KC_CHAR | KC_VIRTUALKEY)) == 0) return std::nullopt;
  return k;
}

}  // namespace pm::qt
