/*
 * Ties windows to help instances and subclasses them so that WM_HELP reaches the help instance.
 * AssociateHelp records the pair and installs HelpedFrameProc, which tries help first and
 * otherwise passes messages to the window's earlier procedure. One mutex guards both the pairs and
 * the saved procedures, and it is released before WinSubclassWindow or the earlier procedure is
 * called.
 */
#include "platform/pm/help/associations.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/pm/help/request.h"

namespace pm {
namespace {

struct Association {
  HWND window;
  HWND help;
};

struct Table {
  std::mutex mutex;
  std::vector<Association> associations;
  std::map<HWND, PFNWP> subclassed;  // the frame's procedure before the help manager's
};

Table& Associations() {
  static Table table;
  return table;
}

PFNWP PreviousProc(HWND window) {
  Table& table = Associations();
  std::lock_guard lock(table.mutex);
  auto it = table.subclassed.find(window);
  // Null marks a window whose subclassing is still under way; messages arriving then go to
  // WinDefWindowProc.
  return it == table.subclassed.end() || it->second == nullptr ? WinDefWindowProc : it->second;
}

MRESULT HelpedFrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // Fetched first because WM_DESTROY erases the entry, yet the message must still be passed on.
  const PFNWP next = PreviousProc(hwnd);
  if (msg == WM_HELP && AssociatedHelp(hwnd) != NULLHANDLE && HelpForWindow(hwnd, mp1, mp2))
    return nullptr;
  if (msg == WM_DESTROY) {
    // Called before locking, since AssociateHelp takes the same non-recursive mutex.
    AssociateHelp(NULLHANDLE, hwnd);
    Table& table = Associations();
    std::lock_guard lock(table.mutex);
    table.subclassed.erase(hwnd);
  }
  return next(hwnd, msg, mp1, mp2);
}

}  // namespace

BOOL AssociateHelp(HWND help, HWND window) {
  if (!WinIsWindow(NULLHANDLE, window)) return FALSE;
  Table& table = Associations();
  bool subclass = false;
  {
    std::lock_guard lock(table.mutex);
    auto& list = table.associations;
    // Dropping the earlier pair first keeps at most one help instance per window; with a null help
    // this removal is the whole effect.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Association& a) { return a.window == window; }),
               list.end());
    if (help != NULLHANDLE) list.push_back({window, help});
    // Subclassing twice would save HelpedFrameProc as its own predecessor and make it call itself
    // without end.
    subclass = help != NULLHANDLE && table.subclassed.count(window) == 0;
    if (subclass) table.subclassed[window] = nullptr;
  }
  if (subclass) {
    PFNWP previous = WinSubclassWindow(window, HelpedFrameProc);
    std::lock_guard lock(table.mutex);
    table.subclassed[window] = previous != nullptr ? previous : WinDefWindowProc;
  }
  return TRUE;
}

// The windows stay subclassed, but with no pair left HelpedFrameProc just forwards WM_HELP.
void ForgetHelpInstance(HWND help) {
  Table& table = Associations();
  std::lock_guard lock(table.mutex);
  auto& list = table.associations;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const Association& a) { return a.help == help; }),
             list.end());
}

HWND AssociatedHelp(HWND window) {
  Table& table = Associations();
  std::lock_guard lock(table.mutex);
  for (const Association& a : table.associations)
    if (a.window == window) return a.help;
  return NULLHANDLE;
}

std::vector<HWND> AssociatedWindows(HWND help) {
  Table& table = Associations();
  std::lock_guard lock(table.mutex);
  std::vector<HWND> windows;
  for (const Association& a : table.associations)
    if (a.help == help) windows.push_back(a.window);
  return windows;
}

}  // namespace pm
