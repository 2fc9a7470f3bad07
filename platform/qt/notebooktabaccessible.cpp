/*
 * Answers for the tab rows and for single tabs by reading the view's current layout on every call,
 * so neither kind of object holds a position that could go stale. A row lists the page identifiers
 * that belong to it and gets the tab objects from NotebookAccessible, which stores them. A tab
 * finds itself in the layout by its page identifier, and takes its text and focus from the core's
 * notebook.
 */
#include "platform/qt/notebooktabaccessible.h"

#include <algorithm>

#include "platform/qt/coreview.h"
#include "platform/qt/notebookaccessible.h"

namespace pm::qt {

QString NotebookTabListAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  return major_ ? QStringLiteral("Letter tabs") : QStringLiteral("Card tabs");
}

// Includes tabs scrolled out of the row, so child indexes do not shift as the row scrolls.
std::vector<ULONG> NotebookTabListAccessible::pageIds() const {
  std::vector<ULONG> ids;
  NotebookView* v = view();
  if (v == nullptr) return ids;
  for (const NotebookTab& tab : v->tabs().tabs)
    if (tab.major == major_) ids.push_back(tab.pageId);
  return ids;
}

QRect NotebookTabListAccessible::rect() const {
  QRect row;
  NotebookView* v = view();
  if (v == nullptr) return row;
  const NotebookTabs& tabs = v->tabs();
  // Tabs scrolled out have null rectangles, which a union of QRects ignores.
  for (const NotebookTab& tab : tabs.tabs)
    if (tab.major == major_) row |= tab.rect;
  const NotebookArrows& arrows = major_ ? tabs.majorArrows : tabs.minorArrows;
  // The arrows belong to the row's area, so a point on them is found in the row though no tab lies
  // there.
  if (!arrows.next.isEmpty()) row |= arrows.back | arrows.next;
  return onScreen(row);
}

QAccessibleInterface* NotebookTabListAccessible::parent() const {
  return notebook();
}

int NotebookTabListAccessible::childCount() const {
  return static_cast<int>(pageIds().size());
}

QAccessibleInterface* NotebookTabListAccessible::child(int index) const {
  std::vector<ULONG> ids = pageIds();
  NotebookAccessible* book = notebook();
  // The list is built afresh for each call, so an index from an earlier layout may be out of range
  // and gives nullptr.
  if (book == nullptr || index < 0 || index >= static_cast<int>(ids.size())) return nullptr;
  return book->tab(ids[static_cast<std::size_t>(index)]);
}

int NotebookTabListAccessible::indexOfChild(const QAccessibleInterface* child) const {
  auto* tab = dynamic_cast<const NotebookTabAccessible*>(child);
  if (tab == nullptr) return -1;
  std::vector<ULONG> ids = pageIds();
  // Compared by page identifier, not by pointer; a tab whose page is in the other row gives -1.
  auto it = std::find(ids.begin(), ids.end(), tab->pageId());
  return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

// Returns a copy, which stays usable if the view lays itself out again. Without a view or a match
// it is a default tab, whose pageId of 0 state() tests for.
NotebookTab NotebookTabAccessible::place() const {
  if (NotebookView* v = view())
    for (const NotebookTab& tab : v->tabs().tabs)
      if (tab.pageId == pageId_) return tab;
  return {};
}

QString NotebookTabAccessible::text(QAccessible::Text t) const {
  NotebookView* v = view();
  if (t != QAccessible::Name || v == nullptr) return {};
  const Notebook* book = view::NotebookOf(v->notebook());
  // The page may have gone from the core before its tab object is dropped, in which case the name
  // is empty.
  const NotebookPage* page = book != nullptr ? book->pages().find(pageId_) : nullptr;
  return page != nullptr ? TextWithoutMnemonic(page->tabText) : QString();
}

QRect NotebookTabAccessible::rect() const {
  return onScreen(place().rect);
}

QAccessible::State NotebookTabAccessible::state() const {
  QAccessible::State state = NotebookPartAccessible::state();
  NotebookTab tab = place();
  NotebookView* v = view();
  if (v == nullptr || tab.pageId == 0) {
    // The base state knows only about the widget, so a tab missing from the layout has to be
    // marked invisible here.
    state.invisible = true;
    return state;
  }
  // A tab scrolled out of its row is still listed, as not on the screen.
  state.offscreen = !tab.shown;
  state.selectable = true;
  state.selected = tab.current;
  state.focusable = true;
  const Notebook* book = view::NotebookOf(v->notebook());
  // Selected and focused differ: the major tab of the top page's section can be selected, but only
  // the tab whose own page is on top has the focus.
  state.focused = v->hasFocus() && book != nullptr && book->topPage() == pageId_;
  return state;
}

QAccessibleInterface* NotebookTabAccessible::parent() const {
  NotebookAccessible* book = notebook();
  // The row is read from the layout, since the tab object itself stores only its page identifier.
  return book != nullptr ? book->tabList(place().major) : nullptr;
}

}  // namespace pm::qt
