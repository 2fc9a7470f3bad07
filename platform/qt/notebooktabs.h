#pragma once
// The core's notebook parts (platform/pm/notebook/layout.h) in Qt's coordinates, for drawing:
// major tabs along the top, the minor tabs of the top page's major section below them, the page
// below those, page buttons at the bottom right. What a click hits is the core's decision.

#include <QRect>
#include <vector>

#include "platform/pm/pmwin.h"

namespace pm::qt {

struct NotebookTab {
  ULONG pageId = 0;
  QRect rect;
  bool major = false;
  bool current = false;  // the top page, or the major tab of its section
};

struct NotebookTabs {
  std::vector<NotebookTab> tabs;
  QRect page;        // inside the border
  QRect backButton;  // previous page
  QRect nextButton;
};

NotebookTabs LayOutNotebook(HWND notebook, QSize size);

}  // namespace pm::qt
