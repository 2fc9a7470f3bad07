// The window procedure of WC_HELPWINDOW: the HM_ messages a program and the user send to a help
// instance. Each answers 0 for success or an HMERR_ code.

#include <cstdint>
#include <string>

#include "platform/pm/help/associations.h"
#include "platform/pm/help/helpwindow.h"
#include "platform/pm/help/libraryload.h"
#include "platform/pm/help/request.h"
#include "platform/pm/help/tables.h"
#include "platform/pm/pmhelp.h"
#include "platform/pm/window/classes.h"

namespace pm {
namespace {

MRESULT Result(ULONG code) {
  return MRFROMLONG(code);
}

// The help window comes to the front. Asked for from the window the help belongs to, it takes
// the keyboard, so that it can be scrolled and its links followed without the mouse; asked for
// from a dialog, it leaves the keyboard there: the user reads the help beside the dialog and goes
// on typing in it.
void Show(HWND hwnd) {
  const HWND active = WinQueryActiveWindow(HWND_DESKTOP);
  const bool takeKeyboard = active != NULLHANDLE && AssociatedHelp(active) == hwnd;
  WinShowWindow(hwnd, TRUE);
  WinSetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | (takeKeyboard ? SWP_ACTIVATE : 0));
}

// Put away with the keyboard, it gives the keyboard back to the window that had it before.
void Hide(HWND hwnd, const HelpWindow& help) {
  const bool active = WinQueryActiveWindow(HWND_DESKTOP) == hwnd;
  WinShowWindow(hwnd, FALSE);
  const HWND back = help.keyboardFrom();
  if (active && WinIsWindow(NULLHANDLE, back) && WinIsWindowVisible(back))
    WinSetWindowPos(back, HWND_TOP, 0, 0, 0, 0, SWP_ACTIVATE | SWP_ZORDER);
}

MRESULT DisplayPanel(HWND hwnd, HelpWindow& help, USHORT panel) {
  if (!help.showPanel(panel)) return Result(HMERR_PANEL_NOT_FOUND);
  Show(hwnd);
  return Result(0);
}

MRESULT DisplayHelp(HWND hwnd, HelpWindow& help, MPARAM mp1, MPARAM mp2) {
  // Panels are named by number only: this help manager's libraries have no panel names.
  if (SHORT1FROMMP(mp2) != HM_RESOURCEID) return Result(HMERR_PANEL_NOT_FOUND);
  return DisplayPanel(hwnd, help, SHORT1FROMMP(mp1));
}

MRESULT ExtendedHelp(HWND hwnd, HelpWindow& help) {
  const USHORT panel = ExtendedHelpPanel(hwnd, HelpApplicationWindow(hwnd));
  if (panel == 0) return Result(HMERR_PANEL_NOT_FOUND);
  return DisplayPanel(hwnd, help, panel);
}

// The application names its keys panel when asked; a frame's client speaks for the frame.
MRESULT KeysHelp(HWND hwnd, HelpWindow& help) {
  HWND window = HelpApplicationWindow(hwnd);
  if (HWND client = WinWindowFromID(window, FID_CLIENT)) window = client;
  const USHORT panel = window != NULLHANDLE
                           ? SHORT1FROMMR(WinSendMsg(window, HM_QUERY_KEYS_HELP, MPVOID, MPVOID))
                           : 0;
  if (panel == 0) return Result(HMERR_PANEL_NOT_FOUND);
  return DisplayPanel(hwnd, help, panel);
}

MRESULT SetLibraryName(HelpWindow& help, MPARAM mp1) {
  const auto* name = static_cast<PCSZ>(PVOIDFROMMP(mp1));
  if (name == nullptr) return Result(HMERR_OPEN_LIB_FILE);
  HelpLibraryLoad load = LoadHelpLibrary(name);
  if (!load.library) return Result(load.error);
  help.setLibrary(std::move(load.library));
  return Result(0);
}

MRESULT LoadHelpTable(HelpWindow& help, MPARAM mp1, MPARAM mp2) {
  const auto id = SHORT1FROMMP(mp1);
  bool valid = false;
  const HelpTableDef* table =
      ResolveHelpTable(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(0xFFFF0000u | id)),
                       HWNDFROMMP(mp2), &valid);
  if (!valid) return Result(HMERR_NO_HELP_TABLE);
  help.setHelpTable(table, HWNDFROMMP(mp2));
  return Result(0);
}

}  // namespace

MRESULT HelpWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  HelpWindow* help = FindHelpWindow(hwnd);
  if (help == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case HM_DISPLAY_HELP:
      return DisplayHelp(hwnd, *help, mp1, mp2);
    case HM_EXT_HELP:
      return ExtendedHelp(hwnd, *help);
    case HM_KEYS_HELP:
      return KeysHelp(hwnd, *help);
    case HM_HELP_INDEX:
      help->showIndex();
      Show(hwnd);
      return Result(0);
    case HM_HELP_CONTENTS:
      help->showContents();
      Show(hwnd);
      return Result(0);
    case HM_DISMISS_WINDOW:
      Hide(hwnd, *help);
      return Result(0);
    case HM_SET_ACTIVE_WINDOW:
      help->setActiveWindow(HWNDFROMMP(mp1));
      return Result(0);
    case HM_SET_HELP_WINDOW_TITLE:
      help->setTitle(PVOIDFROMMP(mp1) ? static_cast<PCSZ>(PVOIDFROMMP(mp1)) : "");
      return Result(0);
    case HM_SET_SHOW_PANEL_ID:
      help->setShowPanelIds(LONGFROMMP(mp1) == CMIC_SHOW_PANEL_ID ||
                            (LONGFROMMP(mp1) == CMIC_TOGGLE_PANEL_ID && !help->showPanelIds()));
      return Result(0);
    case HM_SET_HELP_LIBRARY_NAME:
      return SetLibraryName(*help, mp1);
    case HM_LOAD_HELP_TABLE:
      return LoadHelpTable(*help, mp1, mp2);
    case WM_HELP:
      // F1 in the help window is help on using it.
      return DisplayPanel(hwnd, *help, 0);
    case WM_CLOSE:
      Hide(hwnd, *help);
      return Result(0);
    case WM_ACTIVATE:
      if (SHORT1FROMMP(mp1)) help->setKeyboardFrom(HWNDFROMMP(mp2));
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

void RegisterHelpWindowClass() {
  RegisterPublicClass(WC_HELPWINDOW, HelpWindowProc, 0, 0);
}

}  // namespace pm
