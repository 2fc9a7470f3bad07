#pragma once
// The program's icon (icon resource 1, a scalable image) for its windows.

#include <QIcon>

namespace pm::qt {

QIcon AppIcon();

// Gives every window the program's icon once the first window has been drawn: the icon's scaled
// copies, sent to the window manager with each window, cost about as much as drawing the window,
// and nothing needs them before the window is on the screen.
void SetAppIconOnceDrawn();

}  // namespace pm::qt
