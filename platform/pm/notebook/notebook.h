#pragma once
// The state of one notebook window (WC_NOTEBOOK) and the turning of its pages. Drivers and the
// test automation read it through FindNotebook on the UI thread; they change it only through
// the window procedure (see notebook/input.h).
//
// Decisions kept here:
// - Identifiers are never reused within a process (notebook/pages.h).
// - Every change of the top page sends WM_CONTROL (id, BKN_PAGESELECTED) with a PAGESELECTNOTIFY
//   to the owner before the send that caused it returns: turns by message or by the user, the
//   first page inserted into an empty notebook (page left 0), and a single deletion of the top
//   page, after which the next page (else the previous one) is on top (page left 0: it is gone).
//   Deleting all pages leaves no page on top and notifies nothing. The first insertion notifies
//   so that a program that rebuilds its pages always hears of the page that came on top; in a
//   rebuild with page synchronisation off this only clears the notes editor's changed flag, so
//   edits cannot travel to whichever card the rebuild turns away from next.
// - After the notification, unless the handler turned the notebook on (a nested turn), the top
//   page's window is shown, moved and sized to the page rectangle (notebook/layout.h), its window
//   update resumed and it is invalidated with its children, so that it receives WM_PAINT through
//   its window procedure. The window shown for the page before is hidden when the new page has
//   another window or none. One window may serve many pages.
// - BKM_QUERYPAGESTYLE answers the style bits as inserted (BKA_AUTOPAGESIZE included), so test
//   them with a mask. BKM_QUERYPAGEID with BKA_TOP ignores its style half.
// - While the notebook's own drawing is suspended (WinEnableWindowUpdate FALSE) a page window is
//   not shown; the notebook shows it when it is shown or painted again.
// - The top page's tab and its section's major tab are scrolled into their rows (as little as
//   that needs) after every change of the top page, of the pages, of the tab sizes and of the
//   notebook's size; the scroll arrows move a row without turning, so they may scroll the top
//   page's tab out of view until the next such change.
// - The notebook's smallest size (NotebookLayout::minimumRect) is its window's minimum size, which
//   keeps the frame it lies in from being sized smaller (window/minimumsize.h).

#include <array>
#include <string>

#include "platform/pm/notebook/layout.h"
#include "platform/pm/notebook/pages.h"
#include "platform/pm/window/windowobject.h"

namespace pm {

class Notebook : public WindowObject {
 public:
  explicit Notebook(HWND hwnd) : hwnd_(hwnd) {}

  HWND hwnd() const { return hwnd_; }
  const NotebookPages& pages() const { return pages_; }
  ULONG topPage() const { return top_; }
  const NotebookLayout& layout() const { return layout_; }
  const TabRowScroll& scroll() const { return scroll_; }
  // Where the tabs, arrows, page and buttons are at a size of cx by cy pels.
  NotebookParts parts(LONG cx, LONG cy) const;
  // BKM_SETNOTEBOOKCOLORS slot 1 to 10; CLR_DEFAULT until set.
  LONG color(ULONG slot) const { return slot < colors_.size() ? colors_[slot] : CLR_DEFAULT; }
  // The page rectangle for the notebook's current size, in its own coordinates.
  RECTL pageRect() const;
  HWND shownPageWindow() const { return shown_; }

  ULONG insertPage(ULONG reference, USHORT style, USHORT order);
  BOOL deletePages(ULONG id, USHORT how);
  BOOL turnTo(ULONG id);
  BOOL setTabText(ULONG id, PCSZ text);
  BOOL setPageWindow(ULONG id, HWND window);
  BOOL setPageData(ULONG id, ULONG data);
  BOOL setDimensions(USHORT which, USHORT cx, USHORT cy);
  BOOL setColor(ULONG slot, LONG color);

  // Shows the top page's window when showing it was put off while drawing was suspended.
  void showPendingPageWindow();
  // Moves and sizes the shown page window to the page, after the notebook or its tabs changed.
  void resizePageWindow();
  // Scrolls the rows so that the top page's tabs are in view.
  void keepTopInView();
  // One press of a row's scroll arrow.
  void scrollRow(bool major, bool forward);
  // Hands the layout's smallest size to the window, after the tab sizes changed.
  void updateMinimumSize() const;

 private:
  bool suspended() const;
  void notifySelected(ULONG left, ULONG now);
  void showTopPageWindow();
  void placePageWindow(HWND window, bool show);
  void changed(unsigned what) const;
  LONG width() const;
  void setScroll(const TabRowScroll& scroll);

  HWND hwnd_;
  NotebookPages pages_;
  ULONG top_ = 0;
  unsigned long turns_ = 0;  // counts changes of the top page, to detect nested turns
  NotebookLayout layout_;
  TabRowScroll scroll_;
  std::array<LONG, 11> colors_{CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT,
                               CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT,
                               CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT};
  HWND shown_ = NULLHANDLE;
  bool showPending_ = false;
};

// The notebook of a window, or nullptr when it is none. UI thread only.
const Notebook* FindNotebook(HWND hwnd);

// The notebook (the window's parent or a sibling) that shows the window as its page window;
// NULLHANDLE when none does. UI thread only.
HWND NotebookShowing(HWND window);

}  // namespace pm
