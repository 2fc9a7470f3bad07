// The dialog controls and the system's own dialog windows, registered once per process. The
// frame, its title bar and menus are the core's own classes.

#include "platform/pm/controls/button.h"
#include "platform/pm/controls/combobox.h"
#include "platform/pm/controls/entryfield.h"
#include "platform/pm/controls/statictext.h"
#include "platform/pm/dialog/table.h"
#include "platform/pm/window/classes.h"

namespace pm {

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

}  // namespace pm
