#include "platform/pm/window/classes.h"
#include "platform/pm/window/framewindow.h"

namespace pm {

MRESULT MenuWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The frame's words hold QWL_USER at 0 and the restore rectangle at QWS_XRESTORE ... 19.
constexpr ULONG kFrameWords = 32;

void RegisterCoreClasses() {
  RegisterPublicClass(WC_FRAME, FrameWindowProc, CS_FRAME, kFrameWords);
  RegisterPublicClass(WC_TITLEBAR, WinDefWindowProc, 0, 0);
  RegisterPublicClass(WC_MENU, MenuWindowProc, 0, 0);
}

}  // namespace pm
