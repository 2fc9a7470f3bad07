#include "platform/qt/notebooktabs.h"

#include "platform/driver/view.h"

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
  for (const NotebookTabPlace& tab : parts.tabs)
    out.tabs.push_back({tab.pageId, FromCore(tab.rect, size.height()), tab.major, tab.current});
  return out;
}

}  // namespace pm::qt
