#include "platform/pm/notebook/layout.h"

#include <algorithm>

#include "platform/pm/pmbook.h"

namespace pm {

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

bool Contains(const RECTL& r, LONG x, LONG y) {
  return x >= r.xLeft && x < r.xRight && y >= r.yBottom && y < r.yTop;
}

}  // namespace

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

RECTL NotebookLayout::pageRect(LONG cx, LONG cy) const {
  RECTL r;
  r.xLeft = kBorder;
  r.xRight = std::max(r.xLeft, cx - kBorder);
  r.yBottom = kBorder + pageButton.cy;
  r.yTop = std::max(r.yBottom, cy - kBorder - majorTab.cy - minorTab.cy);
  return r;
}

RECTL NotebookLayout::notebookRectFor(const RECTL& page) const {
  RECTL r;
  r.xLeft = page.xLeft - kBorder;
  r.xRight = page.xRight + kBorder;
  r.yBottom = page.yBottom - kBorder - pageButton.cy;
  r.yTop = page.yTop + kBorder + majorTab.cy + minorTab.cy;
  return r;
}

NotebookParts NotebookLayout::parts(const NotebookPages& pages, ULONG topPage, LONG cx,
                                    LONG cy) const {
  NotebookParts out;
  out.page = pageRect(cx, cy);
  out.nextButton = {cx - kBorder - pageButton.cx, kBorder, cx - kBorder, kBorder + pageButton.cy};
  out.backButton = {out.nextButton.xLeft - pageButton.cx, kBorder, out.nextButton.xLeft,
                    kBorder + pageButton.cy};

  const LONG majorTop = cy - kBorder;
  const LONG minorTop = majorTop - majorTab.cy;
  ULONG section = SectionOf(pages, topPage);
  LONG majorX = kBorder;
  LONG minorX = kBorder;
  bool inSection = section == 0;
  for (const NotebookPage& p : pages.pages()) {
    if (p.style & BKA_MAJOR) {
      inSection = p.id == section;
      out.tabs.push_back(
          {p.id, {majorX, minorTop, majorX + majorTab.cx, majorTop}, true, p.id == section});
      majorX += majorTab.cx;
    } else if ((p.style & BKA_MINOR) && inSection) {
      out.tabs.push_back({p.id,
                          {minorX, minorTop - minorTab.cy, minorX + minorTab.cx, minorTop},
                          false,
                          p.id == topPage});
      minorX += minorTab.cx;
    }
  }
  return out;
}

NotebookHit NotebookLayout::hit(const NotebookParts& parts, LONG x, LONG y) {
  if (Contains(parts.backButton, x, y)) return {NotebookHit::kBackButton};
  if (Contains(parts.nextButton, x, y)) return {NotebookHit::kNextButton};
  for (const NotebookTabPlace& tab : parts.tabs)
    if (Contains(tab.rect, x, y)) return {NotebookHit::kTab, tab.pageId};
  return {};
}

}  // namespace pm
