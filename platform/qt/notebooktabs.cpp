#include "platform/qt/notebooktabs.h"

#include <algorithm>

#include "platform/driver/view.h"
#include "platform/pm/notebook/notebook.h"
#include "platform/qt/coreview.h"

namespace pm::qt {

namespace {

QRect FromCore(const RECTL& r, int height) {
  return QRect(static_cast<int>(r.xLeft), height - static_cast<int>(r.yTop),
               static_cast<int>(r.xRight - r.xLeft), static_cast<int>(r.yTop - r.yBottom));
}

}  // namespace

NotebookTabs LayOutNotebook(HWND notebook, QSize size) {
  NotebookParts parts = view::NotebookPartsOf(notebook, size.width(), size.height());
  NotebookTabs out;
  out.page = FromCore(parts.page, size.height());
  out.backButton = FromCore(parts.backButton, size.height());
  out.nextButton = FromCore(parts.nextButton, size.height());
  const Notebook* book = view::NotebookOf(notebook);
  for (const NotebookTabPlace& tab : parts.tabs) {
    const NotebookPage* page = book != nullptr ? book->pages().find(tab.pageId) : nullptr;
    out.tabs.push_back({tab.pageId, FromCore(tab.rect, size.height()), tab.major, tab.current,
                        page != nullptr ? MnemonicText(page->tabText) : QString()});
  }
  return out;
}

namespace {

// The right end of the row of card tabs, where the back pages begin.
int TabsEnd(const NotebookTabs& layout) {
  int end = layout.page.left();
  for (const NotebookTab& tab : layout.tabs)
    if (!tab.major) end = std::max(end, tab.rect.right() + 1);
  return end;
}

}  // namespace

QRect DrawnArea(const QRect& part) {
  return part.adjusted(-1, -1, 1, 3);
}

QRegion LayoutDifference(const NotebookTabs& before, const NotebookTabs& after, QSize size) {
  if (before.page != after.page || before.backButton != after.backButton ||
      before.nextButton != after.nextButton)
    return QRegion(QRect(QPoint(0, 0), size));
  QRegion differs;
  auto unmatched = [&differs](const NotebookTabs& one, const NotebookTabs& other) {
    for (const NotebookTab& tab : one.tabs)
      if (std::find(other.tabs.begin(), other.tabs.end(), tab) == other.tabs.end())
        differs += DrawnArea(tab.rect);
  };
  unmatched(before, after);
  unmatched(after, before);
  if (TabsEnd(before) != TabsEnd(after)) {
    // The back pages step up over the page's top edge from the row's end.
    const int from = std::min(TabsEnd(before), TabsEnd(after));
    differs += QRect(from, 0, size.width() - from, after.page.top() + 1);
  }
  return differs;
}

}  // namespace pm::qt
