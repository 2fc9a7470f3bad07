#include "platform/pm/system/system.h"

namespace pm {
MRESULT DefaultWindowParams(HWND hwnd, ULONG msg, PWNDPARAMS params);
}

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CLOSE: {
      pm::Lock lock(pm::Sys().mutex);
      pm::Window* w = pm::Sys().find(hwnd);
      if (!w || !w->queue) return nullptr;
      QMSG quit{};
      quit.msg = WM_QUIT;
      pm::PostToQueue(lock, *w->queue, quit);
      return nullptr;
    }
    case WM_SETWINDOWPARAMS:
    case WM_QUERYWINDOWPARAMS:
      return pm::DefaultWindowParams(hwnd, msg, static_cast<PWNDPARAMS>(mp1));
    case WM_PAINT: {
      pm::Lock lock(pm::Sys().mutex);
      pm::ValidateLocked(hwnd);
      return nullptr;
    }
    case WM_TRANSLATEACCEL: {
      // Accelerators belong to the frame: the message climbs the parents until one answers.
      HWND parent = WinQueryWindow(hwnd, QW_PARENT);
      if (!WinIsWindow(NULLHANDLE, parent)) return MRFROMLONG(FALSE);
      return WinSendMsg(parent, WM_TRANSLATEACCEL, mp1, mp2);
    }
    default:
      return nullptr;
  }
}
