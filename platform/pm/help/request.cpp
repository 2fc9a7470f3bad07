/*
 * Resolves a help request by following a chain of lookups: window to help instance, instance to
 * its help table, table to the window's entry, entry to a panel id, which is then sent to the
 * instance as HM_DISPLAY_HELP. A missing link ends the search with FALSE, 0 or NULLHANDLE.
 * RequestMenuItemHelp works at the other end and posts a WM_HELP in the form that HelpForWindow
 * decodes.
 */
#include "platform/pm/help/request.h"

#include "platform/pm/help/associations.h"
#include "platform/pm/help/helpwindow.h"
#include "platform/pm/help/tables.h"
#include "platform/pm/menu/menuobject.h"
#include "platform/pm/pmhelp.h"

namespace pm {
namespace {

USHORT WindowId(HWND hwnd) {
  return WinQueryWindowUShort(hwnd, QWS_ID);
}

const HelpTableEntryDef* EntryFor(const HelpWindow& help, HWND window) {
  return FindHelpEntry(help.helpTable(), WindowId(window));
}

// The panel for the focus window or the nearest parent below `window` that the subtable names.
std::optional<USHORT> PanelForFocus(const HelpWindow& help, const HelpTableEntryDef& entry,
                                    HWND window) {
  // The innermost match wins: if the focused control's id is not in the subtable but its parent's
  // is, the parent's panel is returned. The walk ends before `window`, whose own id is not an
  // item.
  for (HWND hwnd = WinQueryFocus(HWND_DESKTOP);
       hwnd != NULLHANDLE && hwnd != window && hwnd != HWND_DESKTOP;
       hwnd = WinQueryWindow(hwnd, QW_PARENT)) {
    if (auto panel = FindHelpSubItem(help.helpTableModule(), entry, WindowId(hwnd))) return panel;
  }
  return std::nullopt;
}

bool Display(HWND help, USHORT panel) {
  // HM_DISPLAY_HELP answers 0 on success, so the comparison turns that into true.
  return LONGFROMMR(WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(panel),
                               MPFROMSHORT(HM_RESOURCEID))) == 0;
}

}  // namespace

BOOL HelpForWindow(HWND window, MPARAM mp1, MPARAM mp2) {
  const HWND help = WinQueryHelpInstance(window);
  const HelpWindow* state = FindHelpWindow(help);
  if (state == nullptr) return FALSE;
  const HelpTableEntryDef* entry = EntryFor(*state, window);
  if (entry == nullptr) return FALSE;
  std::optional<USHORT> panel;
  // An F1 made by TranslateSystemKey carries CMDSRC_ACCELERATOR and id 0, so it takes the focus
  // branch.
  if (SHORT1FROMMP(mp2) == CMDSRC_MENU)
    panel = FindHelpSubItem(state->helpTableModule(), *entry, SHORT1FROMMP(mp1));
  else
    panel = PanelForFocus(*state, *entry, window);
  // A panel that is named but cannot be displayed also falls through to the extended panel.
  if (panel && Display(help, *panel)) return TRUE;
  return entry->extendedPanel != 0 && Display(help, entry->extendedPanel);
}

void RequestMenuItemHelp(HWND menu, USHORT item) {
  HWND owner = menu;
  while (owner != NULLHANDLE && MenuOf(owner) != nullptr)
    owner = WinQueryWindow(owner, QW_OWNER);
  if (owner == NULLHANDLE) return;
  const HWND parent = WinQueryWindow(owner, QW_PARENT);
  // Only an owner that really is its parent's FID_CLIENT child is replaced, so a frame that owns
  // the menu itself stays the target.
  if (parent != NULLHANDLE && WinWindowFromID(parent, FID_CLIENT) == owner) owner = parent;
  WinPostMsg(owner, WM_HELP, MPFROMSHORT(item), MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

HWND HelpApplicationWindow(HWND help) {
  const HWND active = WinQueryActiveWindow(HWND_DESKTOP);
  if (active != NULLHANDLE && WinQueryHelpInstance(active) == help) return active;
  // The stored handle may outlive its window, hence the WinIsWindow test.
  if (const HelpWindow* state = FindHelpWindow(help);
      state != nullptr && WinIsWindow(NULLHANDLE, state->activeWindow()))
    return state->activeWindow();
  const std::vector<HWND> windows = AssociatedWindows(help);
  return windows.empty() ? NULLHANDLE : windows.front();
}

USHORT ExtendedHelpPanel(HWND help, HWND window) {
  const HelpWindow* state = FindHelpWindow(help);
  if (state == nullptr) return 0;
  const HelpTableEntryDef* entry = EntryFor(*state, window);
  return entry != nullptr ? entry->extendedPanel : 0;
}

}  // namespace pm
