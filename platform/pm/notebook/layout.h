#pragma once
// Where a notebook puts its page. The tab rows run along the top edge: the row of major tabs
// outermost, the row of the minor tabs of the current major section below it; the page buttons
// sit at the bottom right, below the page. With the notebook cx by cy pels and a border of
// kBorder pels on every side, the page rectangle (notebook coordinates, lower-left origin,
// right and top exclusive) is
//   xLeft = kBorder, xRight = cx - kBorder,
//   yBottom = kBorder + pageButton.cy, yTop = cy - kBorder - majorTab.cy - minorTab.cy,
// with xRight and yTop never below xLeft and yBottom (an empty page on a small notebook).
//
// A row whose tabs do not all fit between the borders scrolls: two arrows (back, then next, each
// arrowCx() wide) take its right end and the row shows as many whole tabs as fit before them,
// at least one, from its first shown tab on. The first shown tab of each row is the notebook's
// state (TabRowScroll); the layout only ever shows a range that fills the room, so a first shown
// tab too far on is drawn back. A driver draws the tabs, arrows and buttons where parts() puts
// them, and a click hits what hit() finds there.

#include <algorithm>
#include <vector>

#include "platform/pm/notebook/pages.h"
#include "platform/pm/pmwin.h"

namespace pm {

struct TabSize {
  USHORT cx = 0;
  USHORT cy = 0;
};

// The first tab each row shows, by page; 0 (or a page no longer in the row) for the row's first.
struct TabRowScroll {
  ULONG firstMajor = 0;
  ULONG firstMinor = 0;

  bool operator==(const TabRowScroll&) const = default;
};

// One tab of a row: major tabs left to right along the top, below them the minor tabs of the top
// page's major section (every minor tab when no major page comes before the top page). A tab
// scrolled out of its row is listed too, not shown and with an empty rectangle.
struct NotebookTabPlace {
  ULONG pageId = 0;
  RECTL rect{};
  bool major = false;
  bool current = false;  // the top page, or the major tab of its section
  bool shown = true;
};

// The scroll arrows at the right end of a row that does not fit; all empty when it fits.
struct TabRowArrows {
  RECTL back{};
  RECTL next{};
  bool canBack = false;  // tabs are hidden before the first shown one
  bool canNext = false;  // tabs are hidden after the last shown one
};

// Where everything of a notebook is, in its own coordinates (lower-left origin, right and top
// exclusive).
struct NotebookParts {
  std::vector<NotebookTabPlace> tabs;
  TabRowArrows majorArrows;
  TabRowArrows minorArrows;
  RECTL page{};
  RECTL backButton{};  // previous page, left of the next page button
  RECTL nextButton{};  // at the bottom right, inside the border
};

// What a point of the notebook hits.
struct NotebookHit {
  enum Kind { kNothing, kTab, kBackButton, kNextButton, kScrollBack, kScrollNext } kind = kNothing;
  ULONG pageId = 0;    // the tab's page
  bool major = false;  // the row of the scroll arrow
};

class NotebookLayout {
 public:
  static constexpr LONG kBorder = 2;
  // The smallest page, in tab sizes of the major row: room for a few lines of a dozen characters.
  static constexpr LONG kMinPageTabsAcross = 6;
  static constexpr LONG kMinPageTabsDown = 3;

  // Sizes before the program sets any: kept small but usable.
  TabSize majorTab{40, 20};
  TabSize minorTab{60, 20};
  TabSize pageButton{12, 20};

  // BKA_MAJORTAB, BKA_MINORTAB or BKA_PAGEBUTTON; nullptr for anything else.
  TabSize* dimension(USHORT which);
  const TabSize* dimension(USHORT which) const;

  // A scroll arrow looks like a page button: as wide as one, or two thirds of the lower row's
  // height when that is wider, so that it stays easy to hit beside tall tabs.
  LONG arrowCx() const {
    return std::max<LONG>(pageButton.cx, std::min(majorTab.cy, minorTab.cy) * 2 / 3);
  }

  RECTL pageRect(LONG cx, LONG cy) const;
  // The notebook's size that gives a page of cx by cy pels.
  RECTL notebookRectFor(const RECTL& page) const;
  // The smallest notebook that keeps a usable page, both page buttons, and in each tab row its
  // arrows and one whole tab (xRight and yTop: the size).
  RECTL minimumRect() const;

  NotebookParts parts(const NotebookPages& pages, ULONG topPage, const TabRowScroll& scroll,
                      LONG cx, LONG cy) const;
  // The scroll that shows the top page's tab and its section's major tab at a width of cx,
  // moving each row from `scroll` as little as that needs.
  TabRowScroll showingTop(const NotebookPages& pages, ULONG topPage, const TabRowScroll& scroll,
                          LONG cx) const;
  // The scroll after one press of a row's arrow: one tab back or on, as far as the row goes.
  TabRowScroll scrolledOne(const NotebookPages& pages, ULONG topPage, const TabRowScroll& scroll,
                           LONG cx, bool major, bool forward) const;
  // The page buttons first, then the arrows, then the tabs, as none of them overlap.
  static NotebookHit hit(const NotebookParts& parts, LONG x, LONG y);
};

}  // namespace pm
