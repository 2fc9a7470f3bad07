#pragma once
// The core's notebook parts (platform/pm/notebook/layout.h) in Qt's coordinates, for drawing:
// major tabs along the top, the minor tabs of the top page's major section below them, each row's
// scroll arrows at its right end when it does not fit, the page below those, page buttons at the
// bottom right. Which tabs show and what a click hits are the core's decisions.

#include <QRect>
#include <QRegion>
#include <QString>
#include <vector>

#include "platform/pm/pmwin.h"

namespace pm::qt {

struct NotebookTab {
  ULONG pageId = 0;
  QRect rect;  // empty when the tab is scrolled out of its row
  bool major = false;
  bool current = false;  // the top page, or the major tab of its section
  bool shown = true;
  QString text;  // as shown, with its mnemonic marked
  bool operator==(const NotebookTab&) const = default;
};

// A row's scroll arrows; empty rectangles when the row fits.
struct NotebookArrows {
  QRect back;
  QRect next;
  bool canBack = false;
  bool canNext = false;
  bool operator==(const NotebookArrows&) const = default;
};

struct NotebookTabs {
  std::vector<NotebookTab> tabs;  // every tab of both rows, shown or not, in page order
  NotebookArrows majorArrows;
  NotebookArrows minorArrows;
  QRect page;        // inside the border
  QRect backButton;  // previous page
  QRect nextButton;
};

NotebookTabs LayOutNotebook(HWND notebook, QSize size);

// The right end of the row of card tabs and its arrows, where the back pages begin.
int TabsEnd(const NotebookTabs& layout);

// The back pages stepping up over the page's top edge to the right of the tabs, the nearest first.
constexpr int kBackPages = 3;
// One back page's edge strip (1 to kBackPages) for a row of tabs ending at tabsEnd; empty when
// it has no room.
QRect BackPage(const QRect& page, int tabsEnd, int step);

// The pixels a part's drawing may touch: smoothed edges spill a pel over, and the top card's tab
// opens into the page below it.
QRect DrawnArea(const QRect& part);

// Where two layouts of one widget look different: the tabs that differ, and the back pages when
// the row of tabs they follow ends elsewhere; everything when the page or the buttons moved.
QRegion LayoutDifference(const NotebookTabs& before, const NotebookTabs& after, QSize size);

}  // namespace pm::qt
