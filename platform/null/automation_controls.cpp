#include "platform/null/automation_controls.h"

#include <functional>
#include <future>
#include <memory>

#include "platform/driver/input.h"
#include "platform/pm/gpi_null_metrics.h"
#include "platform/pm/mle.h"
#include "platform/pm/mle_input.h"
#include "platform/pm/notebook.h"
#include "platform/pm/notebook_input.h"
#include "platform/pm/notebook_tabtext.h"

namespace pm::automation {

namespace {

// Runs f on the UI thread as input and hands back its result.
template <class F>
auto OnUiThread(F f) -> std::optional<decltype(f())> {
  using Result = decltype(f());
  auto promise = std::make_shared<std::promise<Result>>();
  std::future<Result> future = promise->get_future();
  PostInput([promise, f]() mutable { promise->set_value(f()); });
  if (future.wait_for(kControlsTimeout) != std::future_status::ready) return std::nullopt;
  return future.get();
}

bool Act(std::function<bool()> action) {
  auto done = OnUiThread(std::move(action));
  return done.value_or(false) && WaitUntilIdle(kControlsTimeout);
}

void CopySize(USHORT (&to)[2], const TabSize& size) {
  to[0] = size.cx;
  to[1] = size.cy;
}

}  // namespace

std::optional<NotebookState> ReadNotebook(HWND notebook) {
  auto state = OnUiThread([notebook]() -> std::optional<NotebookState> {
    const Notebook* book = FindNotebook(notebook);
    if (book == nullptr) return std::nullopt;
    NotebookState s;
    for (const NotebookPage& p : book->pages().pages())
      s.pages.push_back({p.id, p.style, p.tabText, p.window});
    s.topPage = book->topPage();
    CopySize(s.majorTab, book->layout().majorTab);
    CopySize(s.minorTab, book->layout().minorTab);
    CopySize(s.pageButton, book->layout().pageButton);
    for (ULONG slot = 0; slot < 11; ++slot)
      s.colors[slot] = book->color(slot);
    s.pageRect = book->pageRect();
    s.shownPageWindow = book->shownPageWindow();
    return s;
  });
  return state ? *state : std::nullopt;
}

std::optional<MleState> ReadMle(HWND mle) {
  auto state = OnUiThread([mle]() -> std::optional<MleState> {
    const Mle* m = FindMle(mle);
    if (m == nullptr) return std::nullopt;
    const MleEditor& e = m->editor();
    MleState s;
    s.text = e.text().text();
    s.anchor = e.text().anchor();
    s.cursor = e.text().cursor();
    s.limit = e.text().limit();
    s.changed = e.changed();
    s.textColor = e.textColor();
    s.backColor = e.backColor();
    s.font = m->font();
    s.refreshEnabled = m->refreshEnabled();
    s.readOnly = m->readOnly();
    s.undo = e.queryUndo();
    s.paints = m->paintCount();
    return s;
  });
  return state ? *state : std::nullopt;
}

bool ClickTab(HWND notebook, ULONG pageId) {
  return Act([=] {
    if (FindNotebook(notebook) == nullptr) return false;
    ClickNotebookTab(notebook, pageId);
    return true;
  });
}

bool ClickTabWithText(HWND notebook, const std::string& text) {
  return Act([=] {
    const Notebook* book = FindNotebook(notebook);
    if (book == nullptr) return false;
    for (const NotebookPage& p : book->pages().pages())
      if (TabDisplayText(p.tabText) == text) {
        ClickNotebookTab(notebook, p.id);
        return true;
      }
    return false;
  });
}

bool PressPageButton(HWND notebook, bool forward) {
  return Act([=] {
    if (FindNotebook(notebook) == nullptr) return false;
    PressNotebookPageButton(notebook, forward);
    return true;
  });
}

bool TypeInMle(HWND mle, const std::string& bytes) {
  return Act([=] {
    if (FindMle(mle) == nullptr) return false;
    TypeMleText(mle, bytes);
    return true;
  });
}

bool PressMleKey(HWND mle, USHORT virtualKey, USHORT modifiers) {
  return Act([=] {
    if (FindMle(mle) == nullptr) return false;
    pm::PressMleKey(mle, virtualKey, modifiers);
    return true;
  });
}

bool SelectInMle(HWND mle, IPT anchor, IPT cursor) {
  return Act([=] {
    if (FindMle(mle) == nullptr) return false;
    SelectMleText(mle, anchor, cursor);
    return true;
  });
}

void ReportFontIso(const std::string& face, BYTE failedIso) {
  SetNullFontIsoInfo(face, failedIso);
}

}  // namespace pm::automation
