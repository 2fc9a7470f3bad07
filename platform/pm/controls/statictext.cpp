/*
 * Marks its window by attaching an empty StaticText at WM_CREATE, which IsStaticText looks for,
 * and hands keys on with PassKeyOn.
 */
#include "platform/pm/controls/statictext.h"

#include <memory>

#include "platform/pm/controls/controlsupport.h"

namespace pm {

bool IsStaticText(HWND hwnd) {
  return GetWindowObjectAs<StaticText>(hwnd) != nullptr;
}

MRESULT StaticTextProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE:
      SetWindowObject(hwnd, std::make_unique<StaticText>());
      return MRFROMLONG(FALSE);
    case WM_CHAR:
      return PassKeyOn(hwnd, mp1, mp2);
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace pm
