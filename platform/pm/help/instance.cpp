// Creating, associating and destroying help instances.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/pm/help/associations.h"
#include "platform/pm/help/helpwindow.h"
#include "platform/pm/help/libraryload.h"
#include "platform/pm/help/tables.h"
#include "platform/pm/pmhelp.h"

namespace {

HWND Fail(PHELPINIT init, ULONG code, const std::string& why) {
  init->ulReturnCode = code;
  std::fprintf(stderr, "%s: help is not available: %s\n", program_invocation_short_name,
               why.c_str());
  return NULLHANDLE;
}

}  // namespace

// A library that is missing or damaged gives no instance at all, with the reason in
// ulReturnCode, so the program runs on without help.
HWND WinCreateHelpInstance(HAB hab, PHELPINIT init) {
  (void)hab;
  if (init == nullptr) return NULLHANDLE;
  init->ulReturnCode = 0;
  if (init->pszHelpLibraryName == nullptr || init->pszHelpLibraryName[0] == '\0')
    return Fail(init, HMERR_OPEN_LIB_FILE, "no help library named");
  pm::HelpLibraryLoad load = pm::LoadHelpLibrary(init->pszHelpLibraryName);
  if (!load.library) return Fail(init, load.error, load.reason);
  bool tableValid = false;
  const HelpTableDef* table =
      pm::ResolveHelpTable(init->phtHelpTable, init->hmodHelpTableModule, &tableValid);
  if (!tableValid) return Fail(init, HMERR_NO_HELP_TABLE, "the help table cannot be found");

  pm::RegisterHelpWindowClass();
  const std::string title = init->pszHelpWindowTitle ? init->pszHelpWindowTitle : "Help";
  HWND hwnd = WinCreateWindow(HWND_DESKTOP, WC_HELPWINDOW, title.c_str(), 0, 0, 0, 0, 0, NULLHANDLE,
                              HWND_TOP, 0, nullptr, nullptr);
  if (hwnd == NULLHANDLE) return Fail(init, HMERR_LOAD_DLL, "the help window cannot be made");
  auto window = std::make_unique<pm::HelpWindow>(hwnd, std::move(load.library), title);
  window->setHelpTable(table, init->hmodHelpTableModule);
  window->setShowPanelIds(init->fShowPanelId == CMIC_SHOW_PANEL_ID);
  pm::SetWindowObject(hwnd, std::move(window));
  return hwnd;
}

BOOL WinDestroyHelpInstance(HWND help) {
  if (pm::FindHelpWindow(help) == nullptr) return FALSE;
  pm::ForgetHelpInstance(help);
  return WinDestroyWindow(help);
}

BOOL WinAssociateHelpInstance(HWND help, HWND app) {
  if (help != NULLHANDLE && pm::FindHelpWindow(help) == nullptr) return FALSE;
  return pm::AssociateHelp(help, app);
}

// The instance of the window, else of the nearest of its owners and parents that has one.
HWND WinQueryHelpInstance(HWND app) {
  constexpr int kDeepestChain = 64;  // owner chains are short; a loop among them ends here
  int steps = 0;
  for (HWND hwnd = app; hwnd != NULLHANDLE && hwnd != HWND_DESKTOP && steps < kDeepestChain;
       ++steps) {
    if (HWND help = pm::AssociatedHelp(hwnd)) return help;
    HWND owner = WinQueryWindow(hwnd, QW_OWNER);
    hwnd = owner != NULLHANDLE ? owner : WinQueryWindow(hwnd, QW_PARENT);
  }
  return NULLHANDLE;
}
