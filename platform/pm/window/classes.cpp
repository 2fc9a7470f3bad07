// The classes every anchor block can create, registered once per process: the dialog controls
// and the system's own dialog windows, then the core's own frame, title bar and menu.

#include "platform/pm/window/classes.h"
#include "platform/pm/controls/button.h"
#include "platform/pm/controls/combobox.h"
#include "platform/pm/controls/entryfield.h"
#include "platform/pm/controls/statictext.h"
#include "platform/pm/dialog/table.h"
#include "platform/pm/menu/menuobject.h"
#include "platform/pm/window/framewindow.h"

namespace pm {

namespace {

// The frame's words hold QWL_USER at 0 and the restore rectangle at QWS_XRESTORE ... 19.
constexpr ULONG kFrameWords = 32;

}  // namespace

void RegisterStandardClasses() {
  RegisterPublicClass(WC_STATIC, StaticTextProc, 0, 0);
  RegisterPublicClass(WC_BUTTON, ButtonProc, 0, 0);
  RegisterPublicClass(WC_ENTRYFIELD, EntryFieldProc, 0, 0);
  RegisterPublicClass(WC_COMBOBOX, ComboBoxProc, 0, 0);
  // The standard dialogs keep the caller's record in QWL_USER.
  RegisterPublicClass(WC_MSGBOX, DialogWindowProc, 0, sizeof(void*));
  RegisterPublicClass(WC_FILEDLG, DialogWindowProc, 0, sizeof(void*));
  RegisterPublicClass(WC_FONTDLG, DialogWindowProc, 0, sizeof(void*));
}

void RegisterCoreClasses() {
  RegisterPublicClass(WC_FRAME, FrameWindowProc, CS_FRAME, kFrameWords);
  RegisterPublicClass(WC_TITLEBAR, WinDefWindowProc, 0, 0);
  RegisterPublicClass(WC_MENU, MenuWindowProc, 0, 0);
}

}  // namespace pm
