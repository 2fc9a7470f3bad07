#pragma once
// Finding windows and reading their state, as a script sees the screen. Any thread may call
// these; a text is read through the window's procedure, so it must not be called while the
// window's thread is stuck.

#include <optional>
#include <string>
#include <vector>

#include "platform/pm/pmwin.h"

namespace pm::automation {

struct WindowQuery {
  std::optional<std::string> className;  // WC_FRAME, a registered class name ...
  std::optional<ULONG> id;
  std::optional<std::string> text;
  std::optional<HWND> parent;  // direct children of it; anywhere below the desktop when absent
  bool visibleOnly = false;
};

struct WindowInfo {
  std::string className;
  ULONG id = 0;
  std::string text;
  ULONG style = 0;
  bool visible = false;  // itself and every parent shown, drawing not suspended
  bool enabled = false;
  LONG x = 0, y = 0, cx = 0, cy = 0;
  HWND parent = NULLHANDLE;
  HWND owner = NULLHANDLE;
};

// Matching windows in creation order.
std::vector<HWND> FindWindows(const WindowQuery& query);
// The one matching window; AutomationError when there is none or more than one.
HWND FindWindow(const WindowQuery& query);
// The visible top-level windows (children of the desktop) in creation order.
std::vector<HWND> TopLevelWindows();
HWND ActiveWindow();
HWND FocusWindow();
WindowInfo Inspect(HWND hwnd);
std::string TextOf(HWND hwnd);

}  // namespace pm::automation
