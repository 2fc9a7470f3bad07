#include "platform/pm/notebook/input.h"

namespace pm {

void ClickNotebookTab(HWND notebook, ULONG pageId) {
  WinSendMsg(notebook, BKM_INPUTTAB, MPFROMLONG(pageId), MPVOID);
}

void PressNotebookPageButton(HWND notebook, bool forward) {
  WinSendMsg(notebook, BKM_INPUTPAGEBUTTON, MPFROMLONG(forward ? TRUE : FALSE), MPVOID);
}

}  // namespace pm
