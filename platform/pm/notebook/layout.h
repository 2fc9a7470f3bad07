#pragma once
// Where a notebook puts its page. The tab rows run along the top edge: the row of major tabs
// outermost, the row of the minor tabs of the current major section below it; the page buttons
// sit at the bottom right, below the page. With the notebook cx by cy pels and a border of
// kBorder pels on every side, the page rectangle (notebook coordinates, lower-left origin,
// right and top exclusive) is
//   xLeft = kBorder, xRight = cx - kBorder,
//   yBottom = kBorder + pageButton.cy, yTop = cy - kBorder - majorTab.cy - minorTab.cy,
// with xRight and yTop never below xLeft and yBottom (an empty page on a small notebook).
// A driver draws the tabs and buttons in exactly these bands.

#include "platform/pm/pmwin.h"

namespace pm {

struct TabSize {
  USHORT cx = 0;
  USHORT cy = 0;
};

class NotebookLayout {
 public:
  static constexpr LONG kBorder = 2;

  // Sizes before the program sets any: kept small but usable.
  TabSize majorTab{40, 20};
  TabSize minorTab{60, 20};
  TabSize pageButton{12, 20};

  // BKA_MAJORTAB, BKA_MINORTAB or BKA_PAGEBUTTON; nullptr for anything else.
  TabSize* dimension(USHORT which);
  const TabSize* dimension(USHORT which) const;

  RECTL pageRect(LONG cx, LONG cy) const;
  // The notebook's size that gives a page of cx by cy pels.
  RECTL notebookRectFor(const RECTL& page) const;
};

}  // namespace pm
