/*
 * Sends synthetic key and pointer events to the X server. type() works through press(), and
 * press() through send(), which flushes each event so that it does not linger in Xlib's buffer.
 */
#include "keyinput.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

KeyInput::KeyInput(Display* display) : display_(display) {
  int event = 0, error = 0, major = 0, minor = 0;
  available_ = XTestQueryExtension(display_, &event, &error, &major, &minor);
}

void KeyInput::send(KeySym key, bool down) {
  XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), down ? True : False, CurrentTime);
  XFlush(display_);
}

std::chrono::steady_clock::time_point KeyInput::press(KeySym key,
                                                      std::initializer_list<KeySym> modifiers) {
  for (KeySym m : modifiers)
    send(m, true);
  // Taken after the modifiers go down, so the time belongs to the key that triggers the action.
  auto sent = std::chrono::steady_clock::now();
  send(key, true);
  send(key, false);
  for (KeySym m : modifiers)
    send(m, false);
  return sent;
}

void KeyInput::type(std::string_view text) {
  for (char c : text) {
    // Printable ASCII characters are their own keysyms.
    KeySym key = static_cast<unsigned char>(c);
    KeyCode code = XKeysymToKeycode(display_, key);
    // Group 0, level 0 is the key's unshifted symbol: on a US layout 'a' matches, while 'A' does
    // not and gets Shift.
    if (XkbKeycodeToKeysym(display_, code, 0, 0) == key)
      press(key);
    else
      press(key, {XK_Shift_L});
  }
}

void KeyInput::movePointerAway() {
  Screen* screen = DefaultScreenOfDisplay(display_);
  // Coordinates start at zero, so a 1280x800 screen gives 1279,799.
  XTestFakeMotionEvent(display_, -1, WidthOfScreen(screen) - 1, HeightOfScreen(screen) - 1,
                       CurrentTime);
  XFlush(display_);
}

bool KeyInput::focused(Window window) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  return focus == window;
}
