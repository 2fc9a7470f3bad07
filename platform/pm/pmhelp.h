/*
 * Declares the record that starts a help instance, the messages exchanged with it and its error
 * codes. A program fills a HELPINIT, passes it to WinCreateHelpInstance and ties the window it
 * gets to a frame with WinAssociateHelpInstance. From then on it asks for help by sending HM_
 * messages to that window, until WinDestroyHelpInstance ends it.
 */
#pragma once
// The help manager: a help instance tied to a frame, panels from a help library file.

#include "platform/pm/pmwin.h"

// Left incomplete, so code that sees only this header can pass pointers to it but not read or size
// it.
struct HELPTABLE;
using PHELPTABLE = HELPTABLE*;

// Set cb to the structure's size before the call. Creation writes ulReturnCode, so look at it as
// well as at the returned handle.
struct HELPINIT {
  ULONG cb;
  ULONG ulReturnCode;
  PSZ pszTutorialName;
  PHELPTABLE phtHelpTable;  // or a resource id in the form 0xFFFF0000 | id
  HMODULE hmodHelpTableModule;
  HMODULE hmodAccelActionBarModule;
  ULONG idAccelTable;
  ULONG idActionBar;
  PSZ pszHelpWindowTitle;
  ULONG fShowPanelId;
  PSZ pszHelpLibraryName;
};
using PHELPINIT = HELPINIT*;

constexpr ULONG CMIC_HIDE_PANEL_ID = 0;
constexpr ULONG CMIC_SHOW_PANEL_ID = 1;
constexpr ULONG CMIC_TOGGLE_PANEL_ID = 2;

constexpr ULONG HM_MSG_BASE = 0x0220;
constexpr ULONG HM_DISMISS_WINDOW = 0x0221;
constexpr ULONG HM_DISPLAY_HELP = 0x0222;
constexpr ULONG HM_EXT_HELP = 0x0223;
constexpr ULONG HM_GENERAL_HELP = HM_EXT_HELP;
constexpr ULONG HM_SET_ACTIVE_WINDOW = 0x0224;
constexpr ULONG HM_LOAD_HELP_TABLE = 0x0225;
constexpr ULONG HM_CREATE_HELP_TABLE = 0x0226;
constexpr ULONG HM_SET_HELP_WINDOW_TITLE = 0x0227;
constexpr ULONG HM_SET_SHOW_PANEL_ID = 0x0228;
constexpr ULONG HM_REPLACE_HELP_FOR_HELP = 0x0229;
constexpr ULONG HM_HELP_INDEX = 0x022A;
constexpr ULONG HM_HELP_CONTENTS = 0x022B;
constexpr ULONG HM_KEYS_HELP = 0x022C;
constexpr ULONG HM_SET_HELP_LIBRARY_NAME = 0x022D;
constexpr ULONG HM_ERROR = 0x022E;
constexpr ULONG HM_HELPSUBITEM_NOT_FOUND = 0x022F;
constexpr ULONG HM_QUERY_KEYS_HELP = 0x0230;
constexpr ULONG HM_TUTORIAL = 0x0231;
constexpr ULONG HM_EXT_HELP_UNDEFINED = 0x0232;
constexpr ULONG HM_ACTIONBAR_COMMAND = 0x0233;
constexpr ULONG HM_INFORM = 0x0234;

// These go in the second parameter of HM_DISPLAY_HELP and say whether the first is a panel's
// resource id or a pointer to its name.
constexpr ULONG HM_RESOURCEID = 0;
constexpr ULONG HM_PANELNAME = 1;

// Help manager error codes, returned by HM_DISPLAY_HELP and friends and in ulReturnCode.
constexpr ULONG HMERR_NO_FRAME_WND_IN_CHAIN = 0x00001001;
constexpr ULONG HMERR_INVALID_ASSOC_APP_WND = 0x00001002;
constexpr ULONG HMERR_LOAD_DLL = 0x00001010;
constexpr ULONG HMERR_INVALID_HELP_INSTANCE_HDL = 0x00001101;
constexpr ULONG HMERR_OPEN_LIB_FILE = 0x00001203;
constexpr ULONG HMERR_READ_LIB_FILE = 0x00001204;
constexpr ULONG HMERR_PANEL_NOT_FOUND = 0x00001206;
constexpr ULONG HMERR_NO_HELP_TABLE = 0x0000100A;

HWND WinCreateHelpInstance(HAB hab, PHELPINIT init);
BOOL WinDestroyHelpInstance(HWND help);
// A help of NULLHANDLE removes the association from app.
BOOL WinAssociateHelpInstance(HWND help, HWND app);
HWND WinQueryHelpInstance(HWND app);
