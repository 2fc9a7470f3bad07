#pragma once
// Which mirror shows a core window: by its class, and for menus by their place in a frame.

#include <memory>

#include "platform/qt/windowmirror.h"

namespace pm::qt {

// nullptr for a window that shows nothing of its own (title bar, system menu, object windows,
// menus that are not a menu bar) or whose parent shows no children.
std::unique_ptr<WindowMirror> MakeMirror(HWND hwnd, MirrorHost& host);

}  // namespace pm::qt
