#pragma once
// Keys typed through the XTEST extension: the server delivers them to the focused window as it
// does a keyboard's, so the program's own focus and shortcuts decide where they go.

#include <X11/Xlib.h>

#include <chrono>
#include <initializer_list>
#include <string_view>

class KeyInput {
 public:
  explicit KeyInput(Display* display);

  bool available() const { return available_; }
  // Presses and releases `key` with the modifier keys held; returns when the press was sent.
  std::chrono::steady_clock::time_point press(KeySym key,
                                              std::initializer_list<KeySym> modifiers = {});
  // Types the characters (printable ASCII), with Shift where the keyboard map needs it.
  void type(std::string_view text);
  // True while the server's keyboard focus is on the window.
  bool focused(Window window);
  // Puts the pointer in the screen's lower-right corner, away from every window's hover effects.
  void movePointerAway();

 private:
  void send(KeySym key, bool down);

  Display* display_;
  bool available_ = false;
};
