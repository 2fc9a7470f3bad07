/*
 * Searches the window table in two stages: Snapshot filters by everything except text under the
 * system lock and sorts by creation, then FindWindows compares texts with the lock released. The
 * other searches build on FindWindows, and Inspect splits its work the same way.
 */
#include "platform/null/windowfinder.h"

#include <algorithm>

#include "platform/null/automation.h"
#include "platform/pm/system/system.h"

namespace pm::automation {

namespace {

struct Candidate {
  ULONG serial;
  HWND hwnd;
};

std::vector<Candidate> Snapshot(const WindowQuery& query) {
  std::vector<Candidate> found;
  Lock lock(Sys().mutex);
  for (auto& [hwnd, w] : Sys().windows) {
    // A window being destroyed is still in the table but must not be handed out.
    if (w->destroying) continue;
    if (query.parent && w->parent != *query.parent) continue;
    // Without a given parent, the window's top-level ancestor must be a child of the desktop,
    // which leaves out object windows and what lies below them.
    if (!query.parent) {
      Window* top = Sys().find(Sys().topLevelOf(hwnd));
      if (!top || top->parent != HWND_DESKTOP) continue;
    }
    if (query.className && (!w->windowClass || w->windowClass->name != *query.className)) continue;
    if (query.id && w->id != *query.id) continue;
    if (query.visibleOnly && !IsEffectivelyVisible(hwnd)) continue;
    found.push_back({w->serial, hwnd});
  }
  std::sort(found.begin(), found.end(),
            [](const Candidate& a, const Candidate& b) { return a.serial < b.serial; });
  return found;
}

}  // namespace

std::string TextOf(HWND hwnd) {
  LONG length = WinQueryWindowTextLength(hwnd);
  // One extra byte holds the terminating zero: a length of 5 needs a buffer of 6, and the resize
  // then cuts the text to the count actually copied.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  LONG n = WinQueryWindowText(hwnd, length + 1, text.data());
  text.resize(static_cast<std::size_t>(n));
  return text;
}

std::vector<HWND> FindWindows(const WindowQuery& query) {
  std::vector<HWND> result;
  for (const Candidate& c : Snapshot(query)) {
    // The text comes from the window's procedure, which may need the system lock itself, so it is
    // read after Snapshot has released it.
    if (query.text && TextOf(c.hwnd) != *query.text) continue;
    result.push_back(c.hwnd);
  }
  return result;
}

HWND FindWindow(const WindowQuery& query) {
  std::vector<HWND> found = FindWindows(query);
  if (found.size() != 1) {
    throw AutomationError(found.empty() ? "no window matches" : "several windows match");
  }
  return found.front();
}

std::vector<HWND> TopLevelWindows() {
  WindowQuery query;
  query.parent = HWND_DESKTOP;
  query.visibleOnly = true;
  return FindWindows(query);
}

HWND ActiveWindow() {
  return WinQueryActiveWindow(HWND_DESKTOP);
}
HWND FocusWindow() {
  return WinQueryFocus(HWND_DESKTOP);
}

WindowInfo Inspect(HWND hwnd) {
  WindowInfo info;
  {
    Lock lock(Sys().mutex);
    Window* w = Sys().find(hwnd);
    if (!w) throw AutomationError("no such window");
    info.className = w->windowClass ? w->windowClass->name : "";
    info.id = w->id;
    info.style = w->style;
    info.visible = IsEffectivelyVisible(hwnd);
    info.enabled = !(w->style & WS_DISABLED);
    info.x = w->x;
    info.y = w->y;
    info.cx = w->cx;
    info.cy = w->cy;
    info.parent = w->parent;
    info.owner = w->owner;
  }
  // Read outside the block above, so the lock is no longer held.
  info.text = TextOf(hwnd);
  return info;
}

}  // namespace pm::automation
