/*
 * Creates a frame and its client in one call. The frame is made hidden, its WM_CREATE builds the
 * controls from the flags, the client is added, everything is placed, and only then is the frame
 * shown.
 */
#include "platform/pm/window/framewindow.h"

HWND WinCreateStdWindow(HWND parent, ULONG frameStyle, PULONG createFlags, PCSZ clientClass,
                        PCSZ title, ULONG clientStyle, HMODULE resource, ULONG id,
                        PHWND clientOut) {
  if (clientOut) *clientOut = NULLHANDLE;
  FRAMECDATA data{};
  data.cb = sizeof data;
  data.flCreateFlags = createFlags ? *createFlags : 0;
  data.hmodResources = static_cast<USHORT>(resource);
  data.idResources = static_cast<USHORT>(id);
  HWND frame = WinCreateWindow(parent, WC_FRAME, title, frameStyle & ~WS_VISIBLE, 0, 0, 0, 0,
                               NULLHANDLE, HWND_TOP, id, &data, nullptr);
  if (!frame) return NULLHANDLE;
  HWND client = NULLHANDLE;
  if (clientClass) {
    client = WinCreateWindow(frame, clientClass, nullptr, clientStyle, 0, 0, 0, 0, frame,
                             HWND_BOTTOM, FID_CLIENT, nullptr, nullptr);
    if (!client) {
      // Destroying the frame takes its controls with it, and clientOut stays NULLHANDLE.
      WinDestroyWindow(frame);
      return NULLHANDLE;
    }
  }
  if (data.flCreateFlags & FCF_SHELLPOSITION) {
    WinSetWindowPos(frame, NULLHANDLE, pm::kShellX, pm::kShellY, pm::kShellCx, pm::kShellCy,
                    SWP_MOVE | SWP_SIZE);
  } else {
    // No positioning call is made on this path, so WM_SIZE is sent by hand to have the frame lay
    // out its children.
    WinSendMsg(frame, WM_SIZE, nullptr, nullptr);
  }
  if (frameStyle & WS_VISIBLE) WinShowWindow(frame, TRUE);
  if (clientOut) *clientOut = client;
  return frame;
}
