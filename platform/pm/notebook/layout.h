#pragma once
// Where a notebook puts its page. The tab rows run along the top edge: the row of major tabs
// outermost, the row of the minor tabs of the current major section below it; the page buttons
// sit at the bottom right, below the page. With the notebook cx by cy pels and a border of
// kBorder pels on every side, the page rectangle (notebook coordinates, lower-left origin,
// right and top exclusive) is
//   xLeft = kBorder, xRight = cx - kBorder,
//   yBottom = kBorder + pageButton.cy, yTop = cy - kBorder - majorTab.cy - minorTab.cy,
// with xRight and yTop never below xLeft and yBottom (an empty page on a small notebook).
// A driver draws the tabs and buttons where parts() puts them, and a click hits what hit() finds
// there.

#include <vector>

#include "platform/pm/notebook/pages.h"
#include "platform/pm/pmwin.h"

namespace pm {

struct TabSize {
  USHORT cx = 0;
  USHORT cy = 0;
};

// One tab shown: major tabs left to right along the top, below them the minor tabs of the top
// page's major section (every minor tab when no major page comes before the top page).
struct NotebookTabPlace {
  ULONG pageId = 0;
  RECTL rect{};
  bool major = false;
  bool current = false;  // the top page, or the major tab of its section
};

// Where everything of a notebook is, in its own coordinates (lower-left origin, right and top
// exclusive).
struct NotebookParts {
  std::vector<NotebookTabPlace> tabs;
  RECTL page{};
  RECTL backButton{};  // previous page, left of the next page button
  RECTL nextButton{};  // at the bottom right, inside the border
};

// What a point of the notebook hits.
struct NotebookHit {
  enum Kind { kNothing, kTab, kBackButton, kNextButton } kind = kNothing;
  ULONG pageId = 0;  // the tab's page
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

  NotebookParts parts(const NotebookPages& pages, ULONG topPage, LONG cx, LONG cy) const;
  // The page buttons before the tabs, as the buttons lie over nothing else.
  static NotebookHit hit(const NotebookParts& parts, LONG x, LONG y);
};

}  // namespace pm
