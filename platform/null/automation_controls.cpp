/*
 * Lets a test script on its own thread read and operate notebooks and MLEs. Except for
 * ReportFontIso, each operation runs as one action on the UI thread through ActOrThrow, and the
 * action throws AutomationError when the window is not the expected control. The readers fill a
 * plain state value inside the action and return it once the program has settled, so the script
 * needs no access to the live control.
 */
#include "platform/null/automation_controls.h"

#include "platform/null/automation.h"
#include "platform/pm/gpi/nullmetrics.h"
#include "platform/pm/mle/input.h"
#include "platform/pm/mle/mle.h"
#include "platform/pm/notebook/input.h"
#include "platform/pm/notebook/notebook.h"
#include "platform/pm/notebook/tabtext.h"

namespace pm::automation {

namespace {

const Notebook& NotebookOrThrow(HWND hwnd) {
  const Notebook* book = FindNotebook(hwnd);
  if (book == nullptr) throw AutomationError("not a notebook window");
  return *book;
}

const Mle& MleOrThrow(HWND hwnd) {
  const Mle* mle = FindMle(hwnd);
  if (mle == nullptr) throw AutomationError("not an MLE window");
  return *mle;
}

// Runs action on the UI thread; a failure there is rethrown on the script's thread.
void ActOrThrow(const std::function<void()>& action) {
  // An exception must not leave the action, or it would unwind into the UI thread's code that runs
  // it. Act settles before it returns, so the action has finished when failure is read below.
  std::exception_ptr failure;
  Act([&] {
    try {
      action();
    } catch (...) {
      failure = std::current_exception();
    }
  });
  if (failure) std::rethrow_exception(failure);
}

void CopySize(USHORT (&to)[2], const TabSize& size) {
  to[0] = size.cx;
  to[1] = size.cy;
}

}  // namespace

NotebookState ReadNotebook(HWND notebook) {
  NotebookState s;
  ActOrThrow([&] {
    const Notebook& book = NotebookOrThrow(notebook);
    for (const NotebookPage& p : book.pages().pages())
      s.pages.push_back({p.id, p.style, p.tabText, p.window});
    s.topPage = book.topPage();
    CopySize(s.majorTab, book.layout().majorTab);
    CopySize(s.minorTab, book.layout().minorTab);
    CopySize(s.pageButton, book.layout().pageButton);
    for (ULONG slot = 0; slot < 11; ++slot)
      s.colors[slot] = book.color(slot);
    s.pageRect = book.pageRect();
    s.shownPageWindow = book.shownPageWindow();
  });
  return s;
}

MleState ReadMle(HWND mle) {
  MleState s;
  ActOrThrow([&] {
    const Mle& m = MleOrThrow(mle);
    s.text = m.text();
    s.anchor = m.anchor();
    s.cursor = m.cursor();
    s.limit = m.limit();
    s.changed = m.changedFlag();
    s.textColor = m.textColor();
    s.backColor = m.backColor();
    s.font = m.font();
    s.refreshEnabled = m.refreshEnabled();
    s.readOnly = m.readOnly();
    s.undo = m.editor().queryUndo();
    s.paints = m.paintCount();
  });
  return s;
}

void ClickTab(HWND notebook, ULONG pageId) {
  ActOrThrow([&] {
    // Check and click share one action, so no other input action can remove the page in between.
    if (NotebookOrThrow(notebook).pages().find(pageId) == nullptr)
      throw AutomationError("no page " + std::to_string(pageId));
    ClickNotebookTab(notebook, pageId);
  });
}

void ClickTabWithText(HWND notebook, const std::string& text) {
  ActOrThrow([&] {
    // Compares with the text TabDisplayText gives, not the raw tabText. The first match wins and
    // leaves the action at once, so the throw below is reached only when no tab matched.
    for (const NotebookPage& p : NotebookOrThrow(notebook).pages().pages())
      if (TabDisplayText(p.tabText) == text) return ClickNotebookTab(notebook, p.id);
    throw AutomationError("no tab \"" + text + "\"");
  });
}

void PressPageButton(HWND notebook, bool forward) {
  ActOrThrow([&] {
    // Called only for its check: it throws when the window is no notebook.
    NotebookOrThrow(notebook);
    PressNotebookPageButton(notebook, forward);
  });
}

ULONG TypeInMle(HWND mle, const std::string& bytes) {
  ULONG typed = 0;
  ActOrThrow([&] {
    MleOrThrow(mle);
    typed = TypeMleText(mle, bytes);
  });
  return typed;
}

void PressMleKey(HWND mle, USHORT virtualKey, USHORT modifiers) {
  ActOrThrow([&] {
    MleOrThrow(mle);
    if (WinQueryFocus(HWND_DESKTOP) != mle) WinSetFocus(HWND_DESKTOP, mle);
    // The pm:: is needed: the bare name would call this function again, now on the UI thread,
    // which must not wait for itself to settle.
    pm::PressMleKey(mle, virtualKey, modifiers);
  });
}

void SelectInMle(HWND mle, IPT anchor, IPT cursor) {
  ActOrThrow([&] {
    MleOrThrow(mle);
    SelectMleText(mle, anchor, cursor);
  });
}

void ReportFontIso(const std::string& face, BYTE failedIso) {
  // Runs at once on the calling thread, with no settling before or after.
  SetNullFontIsoInfo(face, failedIso);
}

}  // namespace pm::automation
