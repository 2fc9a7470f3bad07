/*
 * Turns the core's notebook layout into Qt rectangles and compares two such layouts to find what
 * must be repainted. LayOutNotebook() asks the core for the parts at a given size, flips them and
 * adds the tab texts. LayoutDifference() works on two results for the same widget size, using
 * TabsEnd() and BackPage() to place the strips and DrawnArea() to widen each part to the pixels it
 * may touch.
 */
#include "platform/qt/notebooktabs.h"

#include <algorithm>

#include "platform/driver/view.h"
#include "platform/pm/notebook/notebook.h"
#include "platform/qt/coreview.h"

namespace pm::qt {

namespace {

// The core measures y upwards from the bottom edge, Qt downwards from the top. In a height of 100,
// a part from yBottom 10 to yTop 30 gets top 70 and height 20.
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
  const Notebook* book = view::NotebookOf(notebook);
  for (const NotebookTabPlace& tab : parts.tabs) {
    const NotebookPage* page = book != nullptr ? book->pages().find(tab.pageId) : nullptr;
    // Hidden tabs are kept with a null rectangle, so the accessible rows can still list them. A
    // page that is not found leaves the text empty.
    out.tabs.push_back({tab.pageId, tab.shown ? FromCore(tab.rect, size.height()) : QRect(),
                        tab.major, tab.current, tab.shown,
                        page != nullptr ? MnemonicText(page->tabText) : QString()});
  }
  return out;
}

int TabsEnd(const NotebookTabs& layout) {
  int end = layout.page.left();
  // QRect::right() is the last pixel inside, so 1 is added to get the first free one.
  for (const NotebookTab& tab : layout.tabs)
    if (!tab.major && tab.shown) end = std::max(end, tab.rect.right() + 1);
  // When the row has arrows, their right end replaces that of the tabs.
  if (!layout.minorArrows.next.isEmpty()) end = layout.minorArrows.next.right() + 1;
  return end;
}

QRect BackPage(const QRect& page, int tabsEnd, int step) {
  // Each step starts 6 pixels further right and 2 higher. For a page at (10, 50) sized 300 by 200
  // and tabs ending at 100, step 2 gives x 112, y 46, width 197 and height 4.
  const int x = tabsEnd + 6 * step;
  if (x >= page.right()) return {};
  return QRect(x, page.top() - 2 * step, page.right() - x, 2 * step);
}

QRect DrawnArea(const QRect& part) {
  if (part.isEmpty()) return {};  // a tab scrolled out of its row is not drawn
  // Grows by one pixel on the left, top and right and three below: a 20 by 10 part becomes 22 by
  // 14.
  return part.adjusted(-1, -1, 1, 3);
}

QRegion LayoutDifference(const NotebookTabs& before, const NotebookTabs& after, QSize size) {
  // Arrows that appear, go or change state mean the rows were laid out anew.
  if (before.page != after.page || before.backButton != after.backButton ||
      before.nextButton != after.nextButton || before.majorArrows != after.majorArrows ||
      before.minorArrows != after.minorArrows)
    return QRegion(QRect(QPoint(0, 0), size));
  QRegion differs;
  auto unmatched = [&differs](const NotebookTabs& one, const NotebookTabs& other) {
    // A tab counts as matched only if every field is equal, so a change of text or of the current
    // mark repaints it even in the same place.
    for (const NotebookTab& tab : one.tabs)
      if (std::find(other.tabs.begin(), other.tabs.end(), tab) == other.tabs.end())
        differs += DrawnArea(tab.rect);
  };
  // Both directions are needed: the first adds the places tabs have left, the second those they
  // now take.
  unmatched(before, after);
  unmatched(after, before);
  // The strips start relative to this end, so they move with it. The page rectangle is the same in
  // both layouts here, as a difference has already returned above.
  if (TabsEnd(before) != TabsEnd(after)) {
    // The back pages following the nearer end cover those following the farther one.
    const int from = std::min(TabsEnd(before), TabsEnd(after));
    for (int step = 1; step <= kBackPages; ++step)
      differs += DrawnArea(BackPage(after.page, from, step));
  }
  return differs;
}

}  // namespace pm::qt
