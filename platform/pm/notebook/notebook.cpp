/*
 * Keeps the pages, the top page, the tab scroll and the shown page window in step. A turn first
 * updates its own state, then tells the owner, and only then shows the new page window. The
 * owner's handler runs inside that message and may turn again or destroy the notebook, so the code
 * checks for both before it goes on. While the notebook is not visible, showing the page window is
 * put off.
 */
#include "platform/pm/notebook/notebook.h"

#include "platform/driver/driver.h"
#include "platform/pm/system/notify.h"
#include "platform/pm/window/minimumsize.h"

namespace pm {

const Notebook* FindNotebook(HWND hwnd) {
  return GetWindowObjectAs<Notebook>(hwnd);
}

// Finds the notebook for a page window from either arrangement: the window's parent is tried
// first, then the windows beside it.
HWND NotebookShowing(HWND window) {
  const auto shows = [window](HWND candidate) {
    const Notebook* book = FindNotebook(candidate);
    return book != nullptr && book->shownPageWindow() == window;
  };
  const HWND parent = WinQueryWindow(window, QW_PARENT);
  if (parent == NULLHANDLE) return NULLHANDLE;
  if (shows(parent)) return parent;
  for (HWND sibling = WinQueryWindow(parent, QW_TOP); sibling != NULLHANDLE;
       sibling = WinQueryWindow(sibling, QW_NEXT)) {
    if (sibling != window && shows(sibling)) return sibling;
  }
  return NULLHANDLE;
}

void Notebook::changed(unsigned what) const {
  NotifyChanged(hwnd_, what);
}

bool Notebook::suspended() const {
  // Reads the notebook's own style bit, so a hidden parent doesn't count as suspended.
  return (WinQueryWindowULong(hwnd_, QWL_STYLE) & WS_VISIBLE) == 0;
}

LONG Notebook::width() const {
  RECTL r{};
  WinQueryWindowRect(hwnd_, &r);
  return r.xRight - r.xLeft;
}

NotebookParts Notebook::parts(LONG cx, LONG cy) const {
  return layout_.parts(pages_, top_, scroll_, cx, cy);
}

void Notebook::setScroll(const TabRowScroll& scroll) {
  // An unchanged scroll raises no notification, so keepTopInView can be called freely after any
  // change.
  if (scroll == scroll_) return;
  scroll_ = scroll;
  changed(kChangeContents);
}

void Notebook::keepTopInView() {
  setScroll(layout_.showingTop(pages_, top_, scroll_, width()));
}

void Notebook::scrollRow(bool major, bool forward) {
  setScroll(layout_.scrolledOne(pages_, top_, scroll_, width(), major, forward));
}

// Depends on the tab and button sizes, so it has to run again whenever one of them changes.
void Notebook::updateMinimumSize() const {
  RECTL least = layout_.minimumRect();
  SetMinimumSize(hwnd_, least.xRight, least.yTop);
}

RECTL Notebook::pageRect() const {
  RECTL r{};
  WinQueryWindowRect(hwnd_, &r);
  return layout_.pageRect(r.xRight - r.xLeft, r.yTop - r.yBottom);
}

ULONG Notebook::insertPage(ULONG reference, USHORT style, USHORT order) {
  ULONG id = pages_.insert(reference, style, order);
  if (id == 0) return 0;
  changed(kChangeContents);
  keepTopInView();
  // The first page inserted becomes the top page and is announced like a turn, with 0 as the page
  // left.
  if (top_ == 0) {
    top_ = id;
    keepTopInView();
    ++turns_;
    // A copy to compare after the message: if the handler turned the notebook again, turns_ has
    // moved on and that newer turn takes care of the page window.
    unsigned long turn = turns_;
    notifySelected(0, id);
    // Must come before turns_ is read again, because this object may be gone.
    if (FindNotebook(hwnd_) != this) return id;  // the handler destroyed the notebook
    if (turn == turns_) showTopPageWindow();
  }
  return id;
}

BOOL Notebook::deletePages(ULONG id, USHORT how) {
  // The id is ignored here and the owner gets no BKN_PAGESELECTED; showTopPageWindow finds no top
  // page and just hides the old window.
  if (how == BKA_ALL) {
    pages_.clear();
    top_ = 0;
    scroll_ = {};
    ++turns_;
    showTopPageWindow();
    changed(kChangeContents);
    return TRUE;
  }
  const NotebookPage* page = pages_.find(id);
  if (page == nullptr || (how != BKA_SINGLE && how != BKA_TAB)) return FALSE;
  // BKA_TAB takes the page and the pages behind it that have no tab of their own.
  std::vector<ULONG> doomed{id};
  // With pages A (major), B, C (no tabs) and D (major), deleting A takes A, B and C and stops at
  // D.
  if (how == BKA_TAB)
    for (ULONG n = pages_.next(id); n != 0; n = pages_.next(n)) {
      if ((pages_.find(n)->style & (BKA_MAJOR | BKA_MINOR)) != 0) break;
      doomed.push_back(n);
    }
  bool topGoes = false;
  for (ULONG d : doomed)
    topGoes = topGoes || d == top_;
  ULONG successor = 0;
  if (topGoes) {
    // The successor is found while the doomed pages are still in the list, since the search starts
    // from them. The page after the last one is preferred, then the page before the first.
    successor = pages_.next(doomed.back());
    if (successor == 0) successor = pages_.prev(id);
  }
  for (ULONG d : doomed)
    pages_.erase(d);
  changed(kChangeContents);
  if (!topGoes) {
    keepTopInView();
    return TRUE;
  }
  top_ = successor;
  keepTopInView();
  ++turns_;
  unsigned long turn = turns_;
  // The page left is reported as 0 because it no longer exists. When no page remains, nothing is
  // sent.
  if (successor != 0) notifySelected(0, successor);
  if (FindNotebook(hwnd_) != this) return TRUE;
  if (turn == turns_) showTopPageWindow();
  return TRUE;
}

BOOL Notebook::turnTo(ULONG id) {
  if (pages_.find(id) == nullptr) return FALSE;
  // Turning to the page already on top succeeds without a message to the owner.
  if (id == top_) return TRUE;
  ULONG left = top_;
  top_ = id;
  ++turns_;
  unsigned long turn = turns_;
  changed(kChangeContents);
  keepTopInView();
  notifySelected(left, id);
  if (FindNotebook(hwnd_) != this) return TRUE;
  if (turn == turns_) showTopPageWindow();
  return TRUE;
}

void Notebook::notifySelected(ULONG left, ULONG now) {
  // Lives on the stack, so the pointer in the message is good only until the handler returns.
  PAGESELECTNOTIFY notify{hwnd_, left, now};
  HWND owner = WinQueryWindow(hwnd_, QW_OWNER);
  if (owner == NULLHANDLE) return;
  USHORT id = WinQueryWindowUShort(hwnd_, QWS_ID);
  WinSendMsg(owner, WM_CONTROL, MPFROM2SHORT(id, BKN_PAGESELECTED), MPFROMP(&notify));
}

void Notebook::showTopPageWindow() {
  const NotebookPage* page = pages_.find(top_);
  HWND window = page != nullptr ? page->window : NULLHANDLE;
  HAB hab = WinQueryAnchorBlock(hwnd_);
  // A page may still name a window that has since been destroyed; it is treated as having none.
  if (window != NULLHANDLE && !WinIsWindow(hab, window)) window = NULLHANDLE;
  // Two pages may share one window, which is then not hidden on the way from one to the other.
  if (shown_ != NULLHANDLE && shown_ != window && WinIsWindow(hab, shown_))
    WinShowWindow(shown_, FALSE);
  shown_ = window;
  showPending_ = false;
  if (window == NULLHANDLE) return;
  if (suspended()) {
    // shown_ is already set, so showPendingPageWindow knows which window to place later.
    showPending_ = true;
    return;
  }
  placePageWindow(window, true);
}

void Notebook::placePageWindow(HWND window, bool show) {
  RECTL page = pageRect();
  // The page window may be the notebook's child or, as often, its sibling.
  if (WinQueryWindow(window, QW_PARENT) != hwnd_) {
    // A sibling is positioned in the parent's coordinates, so the notebook's own position is
    // added: at x = 10, a page left edge of 2 becomes 12.
    SWP swp{};
    WinQueryWindowPos(hwnd_, &swp);
    page.xLeft += swp.x;
    page.xRight += swp.x;
    page.yBottom += swp.y;
    page.yTop += swp.y;
  }
  // Without show, only position and size change; a resize neither reveals a hidden page window nor
  // raises it.
  ULONG flags = SWP_MOVE | SWP_SIZE | (show ? SWP_SHOW | SWP_ZORDER : 0);
  WinSetWindowPos(window, HWND_TOP, page.xLeft, page.yBottom, page.xRight - page.xLeft,
                  page.yTop - page.yBottom, flags);
  if (!show) return;
  WinEnableWindowUpdate(window, TRUE);
  WinInvalidateRect(window, nullptr, TRUE);
}

void Notebook::showPendingPageWindow() {
  if (!showPending_ || suspended()) return;
  showPending_ = false;
  // The window may have been destroyed while the show was pending.
  if (!WinIsWindow(WinQueryAnchorBlock(hwnd_), shown_)) {
    shown_ = NULLHANDLE;
    return;
  }
  placePageWindow(shown_, true);
}

void Notebook::resizePageWindow() {
  // A pending window needs no resize now, as its rectangle is computed when it is finally placed.
  if (shown_ == NULLHANDLE || showPending_ || suspended()) return;
  if (WinIsWindow(WinQueryAnchorBlock(hwnd_), shown_)) placePageWindow(shown_, false);
}

BOOL Notebook::setTabText(ULONG id, PCSZ text) {
  NotebookPage* page = pages_.find(id);
  if (page == nullptr) return FALSE;
  page->tabText = text != nullptr ? text : "";
  changed(kChangeContents);
  return TRUE;
}

BOOL Notebook::setPageWindow(ULONG id, HWND window) {
  NotebookPage* page = pages_.find(id);
  if (page == nullptr) return FALSE;
  page->window = window;
  // Only the top page's window is shown at once; any other waits until its page is turned to.
  if (id == top_) showTopPageWindow();
  return TRUE;
}

BOOL Notebook::setPageData(ULONG id, ULONG data) {
  NotebookPage* page = pages_.find(id);
  if (page == nullptr) return FALSE;
  page->data = data;
  return TRUE;
}

BOOL Notebook::setDimensions(USHORT which, USHORT cx, USHORT cy) {
  TabSize* size = layout_.dimension(which);
  if (size == nullptr) return FALSE;
  *size = TabSize{cx, cy};
  changed(kChangeContents | kChangeGeometry);
  // Follows the size change because the number of tabs that fit depends on it; the minimum size
  // and the page window's rectangle are then derived from the new sizes too.
  keepTopInView();
  updateMinimumSize();
  resizePageWindow();
  return TRUE;
}

BOOL Notebook::setColor(ULONG slot, LONG color) {
  // Both bounds are inclusive, and the test must precede the use of slot as an index.
  if (slot < BKA_BACKGROUNDPAGECOLORINDEX || slot > BKA_FOREGROUNDMINORCOLOR) return FALSE;
  colors_[slot] = color;
  changed(kChangeColors);
  return TRUE;
}

}  // namespace pm
