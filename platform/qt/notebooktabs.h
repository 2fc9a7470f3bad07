#pragma once
// Where the notebook widget draws its tabs and page buttons, in Qt coordinates, from the bands of
// the core's layout (platform/pm/notebook/layout.h): major tabs along the top, the minor tabs of
// the top page's major section below them, the page below those, page buttons at the bottom
// right. Drawing and mouse hits use the same rectangles.

#include <QRect>
#include <vector>

#include "platform/pm/notebook/notebook.h"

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

NotebookTabs LayOutNotebook(const Notebook& book, QSize size);

}  // namespace pm::qt
