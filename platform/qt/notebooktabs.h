#pragma once
// The core's notebook parts (platform/pm/notebook/layout.h) in Qt's coordinates, for drawing:
// major tabs along the top, the minor tabs of the top page's major section below them, each row's
// scroll arrows at its right end when it does not fit, the page below those, page buttons at the
// bottom right. Which tabs show and what a click hits are the core's decisions.

#include <QRect>
#include <vector>

#include "platform/pm/pmwin.h"

namespace pm::qt {

struct NotebookTab {
  ULONG pageId = 0;
  QRect rect;  // empty when the tab is scrolled out of its row
  bool major = false;
  bool current = false;  // the top page, or the major tab of its section
  bool shown = true;
};

// A row's scroll arrows; empty rectangles when the row fits.
struct NotebookArrows {
  QRect back;
  QRect next;
  bool canBack = false;
  bool canNext = false;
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

}  // namespace pm::qt
