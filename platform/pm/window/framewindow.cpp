/*
 * Builds a frame's child windows on WM_CREATE, places them on WM_SIZE and routes messages between
 * them. The creation flags choose the border and the number of min/max squares, while the presence
 * of a child with the right FID_* id decides whether its row takes room. Layout places the rows
 * and FrameInsetsOf gives their totals to callers that need only those, so both must keep the same
 * arithmetic for the title row and menu bar.
 */
#include "platform/pm/window/framewindow.h"

#include "platform/driver/driver.h"
#include "platform/pm/input/accelerator.h"
#include "platform/pm/menu/menuload.h"
#include "platform/pm/system/notify.h"
#include "platform/pm/system/system.h"
#include "platform/pm/window/minimumsize.h"
#include "platform/pm/window/windowstate.h"

namespace pm {

namespace {

// Null stands both for a module without resources and for an id not in its tables; CreateControls
// fails the creation for either.
const AccelTableDef* FindAccelTable(HMODULE module, ULONG id) {
  const ResourceSet* set = WinQueryResources(module);
  if (!set) return nullptr;
  for (std::size_t i = 0; i < set->accelTableCount; ++i) {
    if (set->accelTables[i].id == id) return &set->accelTables[i];
  }
  return nullptr;
}

HWND Child(HWND frame, ULONG id) {
  return WinWindowFromID(frame, id);
}

// A missing child is skipped and a negative extent becomes 0, so Layout can subtract freely even
// when the frame is smaller than its own border and rows.
void Place(HWND hwnd, LONG x, LONG y, LONG cx, LONG cy) {
  if (hwnd)
    WinSetWindowPos(hwnd, NULLHANDLE, x, y, std::max<LONG>(cx, 0), std::max<LONG>(cy, 0),
                    SWP_MOVE | SWP_SIZE);
}

void Layout(HWND frame) {
  ULONG flags = FrameFlags(frame);
  UpdateSystemMenu(frame, flags);
  // The system menu is brought up to date even for a minimised frame, but the children keep their
  // old places until a later Layout.
  if (WinQueryWindowULong(frame, QWL_STYLE) & WS_MINIMIZED) return;
  RECTL rect{};
  WinQueryWindowRect(frame, &rect);
  FrameMetrics m = CurrentDriver().frameMetrics();
  const FrameInsets in = FrameInsetsOf(frame, m);
  LONG left = in.left;
  LONG right = rect.xRight - in.right;
  // Coordinates grow upwards, so top moves down as rows are used. For a frame 300 high with border
  // 4 and rows of 20 it goes 296, 276 after the title row and 256 after the menu bar, leaving the
  // client 256 - 4 = 252.
  LONG top = rect.yTop - in.border;
  HWND sysMenu = Child(frame, FID_SYSMENU);
  HWND titleBar = Child(frame, FID_TITLEBAR);
  HWND minMax = Child(frame, FID_MINMAX);
  if (sysMenu || titleBar || minMax) {
    LONG row = m.titleBar;
    LONG titleLeft = left;
    LONG titleRight = right;
    if (sysMenu) {
      Place(sysMenu, left, top - row, row, row);
      titleLeft += row;
    }
    if (minMax) {
      LONG buttons = ((flags & FCF_MINBUTTON) ? 1 : 0) + ((flags & FCF_MAXBUTTON) ? 1 : 0);
      Place(minMax, right - buttons * row, top - row, buttons * row, row);
      titleRight -= buttons * row;
    }
    // The title bar takes what the squares leave: in a row 392 wide with a system menu and both
    // buttons, 392 - 20 - 40 = 332.
    Place(titleBar, titleLeft, top - row, titleRight - titleLeft, row);
    top -= row;
  }
  if (HWND menu = Child(frame, FID_MENU)) {
    Place(menu, left, top - m.menuBar, right - left, m.menuBar);
    top -= m.menuBar;
  }
  Place(Child(frame, FID_CLIENT), left, in.bottom, right - left, top - in.bottom);
}

// Returns false at the first control or table that cannot be made, which makes WM_CREATE refuse
// the frame. Null data means no flags and so no controls.
bool CreateControls(HWND frame, const FRAMECDATA* data, PCSZ title) {
  ULONG flags = data ? data->flCreateFlags : 0;
  HMODULE module = data ? data->hmodResources : 0;
  ULONG id = data ? data->idResources : 0;
  if (flags & FCF_SYSMENU) {
    if (!CreateSystemMenu(frame, flags)) return false;
  }
  if (flags & FCF_TITLEBAR) {
    if (!WinCreateWindow(frame, WC_TITLEBAR, title, WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP,
                         FID_TITLEBAR, nullptr, nullptr)) {
      return false;
    }
  }
  if (flags & (FCF_MINBUTTON | FCF_MAXBUTTON)) {
    HWND minMax = WinCreateWindow(frame, WC_MENU, nullptr, WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP,
                                  FID_MINMAX, nullptr, nullptr);
    if (!minMax) return false;
    for (USHORT cmd : {SC_MINIMIZE, SC_MAXIMIZE}) {
      if (!(flags & (cmd == SC_MINIMIZE ? FCF_MINBUTTON : FCF_MAXBUTTON))) continue;
      MENUITEM item{};
      item.iPosition = MIT_END;
      item.afStyle = MIS_TEXT | MIS_SYSCOMMAND;
      item.id = cmd;
      WinSendMsg(minMax, MM_INSERTITEM, &item, MPFROMP(""));
    }
  }
  if (flags & FCF_MENU) {
    HWND menu = WinLoadMenu(frame, module, id);
    if (!menu) return false;
    // A loaded menu needs the id FID_MENU, because Layout, FrameInsetsOf and later lookups find
    // the menu bar only by it.
    WinSetWindowUShort(menu, QWS_ID, static_cast<USHORT>(FID_MENU));
    WinShowWindow(menu, TRUE);
  }
  const AccelTableDef* accel = nullptr;
  if (flags & FCF_ACCELTABLE) {
    accel = FindAccelTable(module, id);
    if (!accel) return false;
  }
  Lock lock(Sys().mutex);
  Window* w = Sys().find(frame);
  if (!w) return false;
  // Only a pointer into the module's resource set is kept, so that set must outlive the frame.
  w->accelTable = accel;
  if (flags & FCF_ICON) w->iconId = id;
  return true;
}

MRESULT ToClient(HWND frame, ULONG msg, MPARAM mp1, MPARAM mp2) {
  HWND client = Child(frame, FID_CLIENT);
  return client ? WinSendMsg(client, msg, mp1, mp2) : nullptr;
}

void AnswerTrackInfo(HWND frame, TRACKINFO* track) {
  if (track == nullptr) return;
  const POINTL least = MinimumSizeOf(frame);
  const FrameMetrics m = CurrentDriver().frameMetrics();
  track->ptlMinTrackSize = least;
  // The largest size never falls below the smallest: a minimum width of 900 on a screen 800 wide
  // gives a maximum of 900.
  track->ptlMaxTrackSize = {std::max(least.x, m.screenCx), std::max(least.y, m.screenCy)};
  track->rclBoundary = {0, 0, m.screenCx, m.screenCy};
}

}  // namespace

FrameInsets FrameInsetsOf(HWND frame, const FrameMetrics& m) {
  ULONG flags = FrameFlags(frame);
  FrameInsets in;
  // When several border flags are set the first in this order wins, and the widths are not added
  // together.
  in.border = (flags & FCF_SIZEBORDER)  ? m.sizeBorder
              : (flags & FCF_DLGBORDER) ? m.dialogBorder
              : (flags & FCF_BORDER)    ? m.thinBorder
                                        : 0;
  in.left = in.right = in.bottom = in.top = in.border;
  if (Child(frame, FID_SYSMENU) || Child(frame, FID_TITLEBAR) || Child(frame, FID_MINMAX)) {
    // With border 4, rows of 20, a system menu, both buttons and a menu bar, top becomes 4 + 20 +
    // 20 = 44 and titleRowCx 3 * 20 = 60. The title bar itself adds no width.
    in.top += m.titleBar;
    LONG squares = Child(frame, FID_SYSMENU) ? 1 : 0;
    if (Child(frame, FID_MINMAX))
      squares += ((flags & FCF_MINBUTTON) ? 1 : 0) + ((flags & FCF_MAXBUTTON) ? 1 : 0);
    in.titleRowCx = squares * m.titleBar;
  }
  if (Child(frame, FID_MENU)) in.top += m.menuBar;
  return in;
}

const AccelTableDef* FrameAccelTable(HWND frame) {
  Lock lock(Sys().mutex);
  Window* w = Sys().find(frame);
  return w ? w->accelTable : nullptr;
}

ULONG FrameFlags(HWND frame) {
  Lock lock(Sys().mutex);
  Window* w = Sys().find(frame);
  return w ? w->frameFlags : 0;
}

ULONG FrameIcon(HWND frame) {
  Lock lock(Sys().mutex);
  Window* w = Sys().find(frame);
  return w ? w->iconId : 0;
}

MRESULT FrameWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE: {
      const auto* cs = static_cast<const CREATESTRUCT*>(PVOIDFROMMP(mp2));
      bool ok = CreateControls(hwnd, static_cast<const FRAMECDATA*>(PVOIDFROMMP(mp1)),
                               cs ? cs->pszText : nullptr);
      // TRUE from WM_CREATE stops the creation, so success is answered with FALSE.
      return MRFROMLONG(ok ? FALSE : TRUE);
    }
    case WM_SIZE:
      Layout(hwnd);
      return nullptr;
    case WM_QUERYTRACKINFO:
      AnswerTrackInfo(hwnd, static_cast<TRACKINFO*>(PVOIDFROMMP(mp2)));
      return MRFROMLONG(TRUE);
    case WM_SYSCOMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case SC_CLOSE: {
          HWND client = Child(hwnd, FID_CLIENT);
          WinPostMsg(client ? client : hwnd, WM_CLOSE, nullptr, nullptr);
          return nullptr;
        }
        case SC_MAXIMIZE:
          // The command does nothing unless the frame was created with the matching button,
          // wherever the command came from; SC_MINIMIZE follows the same rule.
          if (FrameFlags(hwnd) & FCF_MAXBUTTON) WinSetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_MAXIMIZE);
          return nullptr;
        case SC_MINIMIZE:
          if (FrameFlags(hwnd) & FCF_MINBUTTON) WinSetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_MINIMIZE);
          return nullptr;
        case SC_RESTORE:
          WinSetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_RESTORE);
          Layout(hwnd);
          return nullptr;
        default:
          return nullptr;  // moving and sizing by the user are the driver's
      }
    // WinDefWindowProc turns WM_CLOSE into WM_QUIT, so a frame with a client leaves that decision
    // to the client and reaches the default only without one.
    case WM_CLOSE:
      if (HWND client = Child(hwnd, FID_CLIENT)) return WinSendMsg(client, msg, mp1, mp2);
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_COMMAND:
    case WM_INITMENU:
    case WM_MENUSELECT:
    case WM_MENUEND:
    case WM_HELP:
      return ToClient(hwnd, msg, mp1, mp2);
    // WinDefWindowProc passes this message up the parents. The frame answers it directly, even
    // with FALSE, so the climb ends here and an outer frame's table is not tried.
    case WM_TRANSLATEACCEL: {
      auto* qmsg = static_cast<QMSG*>(PVOIDFROMMP(mp1));
      const AccelTableDef* table = FrameAccelTable(hwnd);
      return MRFROMLONG(qmsg && table && TranslateAccelerator(*table, hwnd, *qmsg) ? TRUE : FALSE);
    }
    case WM_SETWINDOWPARAMS:
    case WM_QUERYWINDOWPARAMS:
      // The title bar, when there is one, holds the frame's text. Its own change notice names the
      // title bar's handle, so a second one is sent for the frame.
      if (HWND titleBar = Child(hwnd, FID_TITLEBAR)) {
        MRESULT result = WinSendMsg(titleBar, msg, mp1, mp2);
        if (msg == WM_SETWINDOWPARAMS && result) NotifyChanged(hwnd, kChangeText);
        return result;
      }
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm
