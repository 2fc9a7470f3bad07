#include "platform/qt/notebooktabs.h"

namespace pm::qt {

namespace {

// The major page whose section holds the page: the nearest major page at or before it.
ULONG SectionOf(const NotebookPages& pages, ULONG page) {
  ULONG section = 0;
  for (const NotebookPage& p : pages.pages()) {
    if (p.style & BKA_MAJOR) section = p.id;
    if (p.id == page) return section;
  }
  return 0;
}

}  // namespace

NotebookTabs LayOutNotebook(const Notebook& book, QSize size) {
  const NotebookLayout& layout = book.layout();
  const int border = static_cast<int>(NotebookLayout::kBorder);
  const int majorCy = layout.majorTab.cy;
  const int minorCy = layout.minorTab.cy;
  NotebookTabs out;
  RECTL page = layout.pageRect(size.width(), size.height());
  out.page =
      QRect(static_cast<int>(page.xLeft), size.height() - static_cast<int>(page.yTop),
            static_cast<int>(page.xRight - page.xLeft), static_cast<int>(page.yTop - page.yBottom));
  int buttonCx = layout.pageButton.cx;
  int buttonCy = layout.pageButton.cy;
  int buttonsTop = size.height() - border - buttonCy;
  out.nextButton = QRect(size.width() - border - buttonCx, buttonsTop, buttonCx, buttonCy);
  out.backButton = out.nextButton.translated(-buttonCx, 0);

  const NotebookPages& pages = book.pages();
  ULONG top = book.topPage();
  ULONG section = SectionOf(pages, top);
  int majorX = border;
  int minorX = border;
  bool inSection = section == 0;
  for (const NotebookPage& p : pages.pages()) {
    if (p.style & BKA_MAJOR) {
      inSection = p.id == section;
      out.tabs.push_back(
          {p.id, QRect(majorX, border, layout.majorTab.cx, majorCy), true, p.id == section});
      majorX += layout.majorTab.cx;
    } else if ((p.style & BKA_MINOR) && inSection) {
      out.tabs.push_back(
          {p.id, QRect(minorX, border + majorCy, layout.minorTab.cx, minorCy), false, p.id == top});
      minorX += layout.minorTab.cx;
    }
  }
  return out;
}

}  // namespace pm::qt
