#include "platform/pm/notebook/input.h"

#include "platform/pm/notebook/notebook.h"

namespace pm {

void ClickNotebookTab(HWND notebook, ULONG pageId) {
  WinSendMsg(notebook, BKM_INPUTTAB, MPFROMLONG(pageId), MPVOID);
}

void PressNotebookPageButton(HWND notebook, bool forward) {
  WinSendMsg(notebook, BKM_INPUTPAGEBUTTON, MPFROMLONG(forward ? TRUE : FALSE), MPVOID);
}

void ClickNotebook(HWND notebook, LONG x, LONG y) {
  const Notebook* book = FindNotebook(notebook);
  SWP size{};
  if (book == nullptr || !WinQueryWindowPos(notebook, &size)) return;
  const NotebookLayout& layout = book->layout();
  NotebookHit hit =
      NotebookLayout::hit(layout.parts(book->pages(), book->topPage(), size.cx, size.cy), x, y);
  switch (hit.kind) {
    case NotebookHit::kTab:
      ClickNotebookTab(notebook, hit.pageId);
      break;
    case NotebookHit::kBackButton:
    case NotebookHit::kNextButton:
      PressNotebookPageButton(notebook, hit.kind == NotebookHit::kNextButton);
      break;
    case NotebookHit::kNothing:
      WinSetFocus(HWND_DESKTOP, notebook);
      break;
  }
}

}  // namespace pm
