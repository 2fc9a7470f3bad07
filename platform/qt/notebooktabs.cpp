#include "platform/qt/notebooktabs.h"

#include "platform/driver/view.h"

namespace pm::qt {

namespace {

QRect FromCore(const RECTL& r, int height) {
  return QRect(static_cast<int>(r.xLeft), height - static_cast<int>(r.yTop),
               static_cast<int>(r.xRight - r.xLeft), static_cast<int>(r.yTop - r.yBottom));
}

NotebookArrows FromCore(const TabRowArrows& a, int height) {
  return {FromCore(a.back, height), FromCore(a.next, height), a.canBack, a.canNext};
}

}  // namespace

NotebookTabs LayOutNotebook(HWND notebook, QSize size) {
  NotebookParts parts = view::NotebookPartsOf(notebook, size.width(), size.height());
  NotebookTabs out;
  out.page = FromCore(parts.page, size.height());
  out.backButton = FromCore(parts.backButton, size.height());
  out.nextButton = FromCore(parts.nextButton, size.height());
  out.majorArrows = FromCore(parts.majorArrows, size.height());
  out.minorArrows = FromCore(parts.minorArrows, size.height());
  for (const NotebookTabPlace& tab : parts.tabs)
    out.tabs.push_back({tab.pageId, tab.shown ? FromCore(tab.rect, size.height()) : QRect(),
                        tab.major, tab.current, tab.shown});
  return out;
}

}  // namespace pm::qt
