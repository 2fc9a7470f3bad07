#pragma once
// The frame window (WC_FRAME): title bar, system menu, minimise and maximise buttons and menu bar
// as child windows with the FID_* ids, the client (FID_CLIENT) filling the rest, the accelerator
// table and the icon, all from the creation flags and resource id of its FRAMECDATA.
//
// Layout, in pels, with the driver's FrameMetrics (null driver: border 4/3/1, rows of 20): the
// border given by FCF_SIZEBORDER, FCF_DLGBORDER or FCF_BORDER runs round the frame; the top row
// below it holds the system menu (a square at the left), the min/max buttons (a square each at
// the right) and the title bar between them; the menu bar row follows; the client takes what is
// left. So a 400 x 300 frame with FCF_STANDARD has its client at (4, 4), 392 x 252.
//
// WM_QUERYTRACKINFO (mp2: a TRACKINFO) is answered with the frame's minimum size
// (window/minimumsize.h) and the screen as the largest size and the boundary.
//
// The frame passes WM_COMMAND, WM_INITMENU, WM_MENUSELECT, WM_MENUEND and WM_HELP from its
// controls to the client, and WM_CLOSE too; WM_SYSCOMMAND SC_CLOSE posts WM_CLOSE to the client
// (to the frame itself when it has none), SC_MAXIMIZE, SC_MINIMIZE and SC_RESTORE change its
// state. Dialog procedures hand what they do not handle to FrameWindowProc.
//
// The save of the application: when the UI thread's outermost WinGetMsg takes WM_QUIT, it first
// sends WM_SAVEAPPLICATION to the client (or, without one, the frame) of every frame created with
// FCF_TASKLIST that still exists, in creation order, and then returns FALSE.

#include "platform/pm/pmwin.h"
#include "platform/pm/resource.h"

namespace pm {

struct FrameMetrics;

MRESULT FrameWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// What a frame's border, title row and menu bar take from its rectangle, in pels: the client is
// the rest. Unlocked.
struct FrameInsets {
  LONG border = 0;
  LONG left = 0;
  LONG right = 0;
  LONG bottom = 0;
  LONG top = 0;         // the border, the title row and the menu bar
  LONG titleRowCx = 0;  // the system menu's and the min/max buttons' squares
};
FrameInsets FrameInsetsOf(HWND frame, const FrameMetrics& metrics);

// The frame's accelerator table, creation flags and icon resource id.
const AccelTableDef* FrameAccelTable(HWND frame);
ULONG FrameFlags(HWND frame);
ULONG FrameIcon(HWND frame);

// The shell position of a frame created with FCF_SHELLPOSITION.
constexpr LONG kShellX = 16;
constexpr LONG kShellY = 16;
constexpr LONG kShellCx = 640;
constexpr LONG kShellCy = 480;

}  // namespace pm
