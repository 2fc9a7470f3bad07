#pragma once
// The core's record of one window. Fields are read and written only with the window system's lock
// held; the object of a built-in class is touched by the window's own thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/pm/pmwin.h"
#include "platform/pm/window/windowobject.h"

namespace pm {

class MessageQueue;

struct WindowClass {
  std::string name;
  PFNWP proc = nullptr;
  ULONG style = 0;
  ULONG cbWindowData = 0;
  bool isPublic = false;
};

struct Window {
  HWND handle = NULLHANDLE;
  std::shared_ptr<const WindowClass> windowClass;
  PFNWP proc = nullptr;
  std::shared_ptr<MessageQueue> queue;
  HWND parent = NULLHANDLE;
  HWND owner = NULLHANDLE;
  ULONG id = 0;
  ULONG style = 0;
  std::string text;
  LONG x = 0, y = 0, cx = 0, cy = 0;
  LONG minCx = 0, minCy = 0;  // the smallest size (window/minimumsize.h)
  std::vector<BYTE> words;
  std::vector<HWND> children;  // topmost first
  std::map<ULONG, std::vector<BYTE>> presParams;
  std::unique_ptr<WindowObject> object;
  ULONG frameFlags = 0;                              // FCF_* of a frame window
  const struct AccelTableDef* accelTable = nullptr;  // a frame's accelerators
  ULONG iconId = 0;                                  // a frame's icon resource, 0 for none
  HWND focusSave = NULLHANDLE;  // a top-level window's: the window in it that had the focus last
  ULONG serial = 0;             // creation order
  bool updateEnabled = true;
  bool destroying = false;

  bool isFrame() const { return windowClass && windowClass->name == WC_FRAME; }
};

}  // namespace pm
