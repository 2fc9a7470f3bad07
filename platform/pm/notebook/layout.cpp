#include "platform/pm/notebook/layout.h"

#include <algorithm>

#include "platform/pm/pmbook.h"

namespace pm {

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

}  // namespace pm
