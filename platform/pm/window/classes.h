#pragma once
// The window classes every anchor block can create without registering them: the frame and its
// controls, dialog controls, menus, the system's own dialogs, the notebook and the MLE.
// WinInitialize registers them once per process.

#include "platform/pm/pmwin.h"

namespace pm {

// A class visible to every thread, as the predefined WC_* classes are.
BOOL RegisterPublicClass(PCSZ className, PFNWP proc, ULONG style, ULONG cbWindowData);

// The frame (WC_FRAME), title bar (WC_TITLEBAR) and menu (WC_MENU) classes are the core's own,
// registered after these three, so a class registered here under their names is replaced.
void RegisterStandardClasses();  // static, button, entry field, list box, combination box,
                                 // message box, file and font dialogs
void RegisterNotebookClass();
void RegisterMleClass();
void RegisterCoreClasses();

}  // namespace pm
