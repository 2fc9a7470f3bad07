/*
 * Computes the notebook's geometry from its sizes, pages, top page and scroll. RowsOf sorts the
 * pages into tab rows, FitRow picks the run of tabs each row shows, and parts turns both into
 * rectangles that hit can search. The scroll functions use the same two steps but only return a
 * new TabRowScroll, which the caller has to store for it to take effect.
 */
#include "platform/pm/notebook/layout.h"

#include <algorithm>

#include "platform/pm/pmbook.h"

namespace pm {

namespace {

// The tabs of one row in order, and which of them is current (the row's size when none is).
struct Row {
  std::vector<ULONG> ids;
  size_t current = 0;

  // Returns the row's size when the id is absent, which the callers read as "none".
  size_t indexOf(ULONG id) const {
    auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? ids.size() : static_cast<size_t>(it - ids.begin());
  }
};

struct Rows {
  Row major;
  Row minor;
};

// The major row, and the minor row of the top page's section: the pages after the nearest major
// page at or before the top page, up to the next major page.
Rows RowsOf(const NotebookPages& pages, ULONG topPage) {
  ULONG section = 0;
  for (const NotebookPage& p : pages.pages()) {
    if (p.style & BKA_MAJOR) section = p.id;
    if (p.id == topPage) break;
  }
  // For an unknown top page the loop above ran to the end and left the last major page as section,
  // so it is reset.
  if (pages.find(topPage) == nullptr) section = 0;
  Rows rows;
  // With no section, the minor tabs ahead of the first major page form the minor row.
  bool inSection = section == 0;
  for (const NotebookPage& p : pages.pages()) {
    // The major bit is tested first, so a page with both bits appears in the major row only.
    if (p.style & BKA_MAJOR) {
      inSection = p.id == section;
      rows.major.ids.push_back(p.id);
    } else if ((p.style & BKA_MINOR) && inSection) {
      rows.minor.ids.push_back(p.id);
    }
  }
  rows.major.current = rows.major.indexOf(section);
  rows.minor.current = rows.minor.indexOf(topPage);
  return rows;
}

// The run of whole tabs a row shows in `width` pels from the wanted first tab on.
struct RowFit {
  size_t first = 0;
  size_t count = 0;
  bool scrolls = false;
};

RowFit FitRow(const Row& row, ULONG wantedFirst, LONG width, LONG tabCx, LONG arrowCx) {
  const size_t n = row.ids.size();
  // The first test also keeps a zero tab width away from the division below.
  if (tabCx <= 0 || static_cast<LONG>(n) * tabCx <= width) return {0, n, false};
  const LONG room = width - 2 * arrowCx;
  // At least one tab is shown even when the arrows leave no room for a whole one.
  const size_t count = std::clamp<size_t>(room > 0 ? static_cast<size_t>(room / tabCx) : 0, 1, n);
  const size_t wanted = row.indexOf(wantedFirst);
  // Eight tabs of 40 pels in a width of 200 with arrows of 13 leave room for 174, so 4 tabs show.
  // A wanted index of 6 is drawn back to 4, which fills the room with tabs 4 to 7. A wanted page
  // not in the row gives 0.
  return {wanted < n ? std::min(wanted, n - count) : 0, count, true};
}

// The first tab that shows the current one, moved from fit.first as little as that needs.
size_t FirstShowingCurrent(const Row& row, const RowFit& fit) {
  if (row.current >= row.ids.size()) return fit.first;
  if (row.current < fit.first) return row.current;
  // Makes the current tab the last one shown: with 4 tabs shown from 0 and current 6, the row
  // starts at 3.
  if (row.current >= fit.first + fit.count) return row.current + 1 - fit.count;
  return fit.first;
}

bool Shows(const RowFit& fit, size_t index) {
  return index >= fit.first && index < fit.first + fit.count;
}

// An empty row gives 0, which a TabRowScroll takes as the start of the row.
ULONG IdAt(const Row& row, size_t index) {
  return index < row.ids.size() ? row.ids[index] : 0;
}

// Right and top are exclusive, so two parts sharing an edge never both match, and an empty
// rectangle matches nothing.
bool Contains(const RECTL& r, LONG x, LONG y) {
  return x >= r.xLeft && x < r.xRight && y >= r.yBottom && y < r.yTop;
}

}  // namespace

// Shares the const lookup; dropping const is valid because this object is itself not const. The
// caller writes the size through the pointer.
TabSize* NotebookLayout::dimension(USHORT which) {
  return const_cast<TabSize*>(static_cast<const NotebookLayout*>(this)->dimension(which));
}

const TabSize* NotebookLayout::dimension(USHORT which) const {
  switch (which) {
    case BKA_MAJORTAB:
      return &majorTab;
    case BKA_MINORTAB:
      return &minorTab;
    case BKA_PAGEBUTTON:
      return &pageButton;
    default:
      return nullptr;
  }
}

// With the default sizes, a notebook of 300 by 200 has its page at 2, 22, 298, 158.
RECTL NotebookLayout::pageRect(LONG cx, LONG cy) const {
  RECTL r;
  r.xLeft = kBorder;
  r.xRight = std::max(r.xLeft, cx - kBorder);
  r.yBottom = kBorder + pageButton.cy;
  r.yTop = std::max(r.yBottom, cy - kBorder - majorTab.cy - minorTab.cy);
  return r;
}

// The inverse of pageRect as long as that did not have to clamp: 2, 22, 298, 158 gives back 0, 0,
// 300, 200. A change to the borders or rows in one must be made in both.
RECTL NotebookLayout::notebookRectFor(const RECTL& page) const {
  RECTL r;
  r.xLeft = page.xLeft - kBorder;
  r.xRight = page.xRight + kBorder;
  r.yBottom = page.yBottom - kBorder - pageButton.cy;
  r.yTop = page.yTop + kBorder + majorTab.cy + minorTab.cy;
  return r;
}

RECTL NotebookLayout::minimumRect() const {
  const LONG arrows = 2 * arrowCx();
  // The page is as wide as a tab row, so one maximum covers the page, both rows and the two
  // buttons. The default sizes give max(240, 66, 86, 24) = 240.
  const LONG pageCx = std::max({kMinPageTabsAcross * majorTab.cx, majorTab.cx + arrows,
                                minorTab.cx + arrows, 2 * LONG{pageButton.cx}});
  RECTL page{0, 0, pageCx, kMinPageTabsDown * majorTab.cy};
  // A page at the origin puts the notebook's left and bottom edges below zero, so the size is
  // taken from differences. The defaults give 244 by 124.
  RECTL book = notebookRectFor(page);
  return {0, 0, book.xRight - book.xLeft, book.yTop - book.yBottom};
}

NotebookParts NotebookLayout::parts(const NotebookPages& pages, ULONG topPage,
                                    const TabRowScroll& scroll, LONG cx, LONG cy) const {
  NotebookParts out;
  out.page = pageRect(cx, cy);
  out.nextButton = {cx - kBorder - pageButton.cx, kBorder, cx - kBorder, kBorder + pageButton.cy};
  out.backButton = {out.nextButton.xLeft - pageButton.cx, kBorder, out.nextButton.xLeft,
                    kBorder + pageButton.cy};

  const Rows rows = RowsOf(pages, topPage);
  const LONG width = cx - 2 * kBorder;
  const LONG majorTop = cy - kBorder;
  const LONG minorTop = majorTop - majorTab.cy;
  const RowFit majorFit = FitRow(rows.major, scroll.firstMajor, width, majorTab.cx, arrowCx());
  const RowFit minorFit = FitRow(rows.minor, scroll.firstMinor, width, minorTab.cx, arrowCx());
  // The tabs shown end before the arrows, cut short only when one tab is wider than the room.
  const auto place = [&](const RowFit& fit, size_t index, const TabSize& tab, LONG top) -> RECTL {
    // This test has to come first, as index - fit.first below is unsigned and would wrap for a tab
    // scrolled off to the left.
    if (!Shows(fit, index)) return {};
    const LONG end = fit.scrolls ? cx - kBorder - 2 * arrowCx() : cx - kBorder;
    const LONG left = kBorder + static_cast<LONG>(index - fit.first) * tab.cx;
    return {left, top - tab.cy, std::max(left, std::min(left + tab.cx, end)), top};
  };
  const auto arrows = [&](const Row& row, const RowFit& fit, const TabSize& tab, LONG top) {
    TabRowArrows a;
    // The default arrows have empty rectangles, so hit can't find them in a row that fits.
    if (!fit.scrolls) return a;
    const LONG right = cx - kBorder;
    a.back = {right - 2 * arrowCx(), top - tab.cy, right - arrowCx(), top};
    a.next = {right - arrowCx(), top - tab.cy, right, top};
    a.canBack = fit.first > 0;
    a.canNext = fit.first + fit.count < row.ids.size();
    return a;
  };
  out.majorArrows = arrows(rows.major, majorFit, majorTab, majorTop);
  out.minorArrows = arrows(rows.minor, minorFit, minorTab, minorTop);

  // Both rows were filled in page order, so one index per row is enough to match them while
  // walking the pages once.
  size_t majorIndex = 0;
  size_t minorIndex = 0;
  for (const NotebookPage& p : pages.pages()) {
    NotebookTabPlace tab;
    tab.pageId = p.id;
    if (majorIndex < rows.major.ids.size() && rows.major.ids[majorIndex] == p.id) {
      tab.major = true;
      tab.current = majorIndex == rows.major.current;
      tab.rect = place(majorFit, majorIndex, majorTab, majorTop);
      tab.shown = Shows(majorFit, majorIndex);
      ++majorIndex;
    } else if (minorIndex < rows.minor.ids.size() && rows.minor.ids[minorIndex] == p.id) {
      tab.current = minorIndex == rows.minor.current;
      tab.rect = place(minorFit, minorIndex, minorTab, minorTop);
      tab.shown = Shows(minorFit, minorIndex);
      ++minorIndex;
    } else {
      // Pages without a tab and minor tabs of other sections get no entry.
      continue;
    }
    out.tabs.push_back(tab);
  }
  return out;
}

TabRowScroll NotebookLayout::showingTop(const NotebookPages& pages, ULONG topPage,
                                        const TabRowScroll& scroll, LONG cx) const {
  const Rows rows = RowsOf(pages, topPage);
  const LONG width = cx - 2 * kBorder;
  const RowFit majorFit = FitRow(rows.major, scroll.firstMajor, width, majorTab.cx, arrowCx());
  const RowFit minorFit = FitRow(rows.minor, scroll.firstMinor, width, minorTab.cx, arrowCx());
  // The scroll is kept as page ids, not indexes, so a row stays on the same tab when pages before
  // it come or go. A row that fits goes back to its first tab.
  return {IdAt(rows.major, FirstShowingCurrent(rows.major, majorFit)),
          IdAt(rows.minor, FirstShowingCurrent(rows.minor, minorFit))};
}

TabRowScroll NotebookLayout::scrolledOne(const NotebookPages& pages, ULONG topPage,
                                         const TabRowScroll& scroll, LONG cx, bool major,
                                         bool forward) const {
  const Rows rows = RowsOf(pages, topPage);
  const Row& row = major ? rows.major : rows.minor;
  const TabSize& tab = major ? majorTab : minorTab;
  const RowFit fit = FitRow(row, major ? scroll.firstMajor : scroll.firstMinor, cx - 2 * kBorder,
                            tab.cx, arrowCx());
  // Steps from the fitted position, not the stored one. If the stored first tab is 6 but the row
  // shows from 4, one press back gives 3 at once. A row that fits can't move either way.
  size_t first = fit.first;
  if (forward && fit.first + fit.count < row.ids.size()) ++first;
  if (!forward && first > 0) --first;
  TabRowScroll out = scroll;
  (major ? out.firstMajor : out.firstMinor) = IdAt(row, first);
  return out;
}

NotebookHit NotebookLayout::hit(const NotebookParts& parts, LONG x, LONG y) {
  if (Contains(parts.backButton, x, y)) return {NotebookHit::kBackButton};
  if (Contains(parts.nextButton, x, y)) return {NotebookHit::kNextButton};
  for (bool major : {true, false}) {
    const TabRowArrows& arrows = major ? parts.majorArrows : parts.minorArrows;
    // An arrow is hit even when canBack or canNext is false; scrolledOne then leaves the row where
    // it is.
    if (Contains(arrows.back, x, y)) return {NotebookHit::kScrollBack, 0, major};
    if (Contains(arrows.next, x, y)) return {NotebookHit::kScrollNext, 0, major};
  }
  for (const NotebookTabPlace& tab : parts.tabs)
    if (tab.shown && Contains(tab.rect, x, y)) return {NotebookHit::kTab, tab.pageId};
  return {};
}

}  // namespace pm
