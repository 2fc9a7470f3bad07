/*
 * Turns simulated mouse actions into messages sent to the notebook's window procedure.
 * ClickNotebook finds the part under a point and passes it to the matching helper, so a click by
 * position and a direct call take the same path.
 */
#include "platform/pm/notebook/input.h"

#include "platform/pm/notebook/notebook.h"

namespace pm {

void ClickNotebookTab(HWND notebook, ULONG pageId) {
  WinSendMsg(notebook, BKM_INPUTTAB, MPFROMLONG(pageId), MPVOID);
}

void PressNotebookPageButton(HWND notebook, bool forward) {
  WinSendMsg(notebook, BKM_INPUTPAGEBUTTON, MPFROMLONG(forward ? TRUE : FALSE), MPVOID);
}

void PressNotebookScrollArrow(HWND notebook, bool major, bool forward) {
  WinSendMsg(notebook, BKM_INPUTSCROLL, MPFROMLONG(major ? TRUE : FALSE),
             MPFROMLONG(forward ? TRUE : FALSE));
}

void ClickNotebook(HWND notebook, LONG x, LONG y) {
  const Notebook* book = FindNotebook(notebook);
  SWP size{};
  // A window that is no notebook, or whose size can't be queried, makes the click do nothing.
  if (book == nullptr || !WinQueryWindowPos(notebook, &size)) return;
  // The layout is computed afresh from the current size and scroll, so the hit matches the tabs
  // shown at this moment.
  NotebookHit hit = NotebookLayout::hit(book->parts(size.cx, size.cy), x, y);
  switch (hit.kind) {
    case NotebookHit::kTab:
      ClickNotebookTab(notebook, hit.pageId);
      break;
    case NotebookHit::kBackButton:
    case NotebookHit::kNextButton:
      PressNotebookPageButton(notebook, hit.kind == NotebookHit::kNextButton);
      break;
    case NotebookHit::kScrollBack:
    case NotebookHit::kScrollNext:
      PressNotebookScrollArrow(notebook, hit.major, hit.kind == NotebookHit::kScrollNext);
      break;
    case NotebookHit::kNothing:
      WinSetFocus(HWND_DESKTOP, notebook);
      break;
  }
}

}  // namespace pm
