/*
 * Presents a single notebook button to assistive technology, reading the view's layout afresh on
 * each query instead of keeping a copy. Position and state both come from place(), so they follow
 * one rule for a button that is hidden or at its row's end.
 */
#include "platform/qt/pagebuttonaccessible.h"

#include "platform/qt/notebookaccessible.h"

namespace pm::qt {

QString PageButtonAccessible::text(QAccessible::Text t) const {
  // In the order of NotebookButton.
  static const char* const kNames[] = {"Previous page",           "Next page",
                                       "Scroll letter tabs left", "Scroll letter tabs right",
                                       "Scroll card tabs left",   "Scroll card tabs right"};
  if (t != QAccessible::Name) return {};
  return QString::fromLatin1(kNames[static_cast<int>(which_)]);
}

QRect PageButtonAccessible::place(bool* usable) const {
  *usable = false;
  NotebookView* v = view();
  if (v == nullptr) return {};
  const NotebookTabs& tabs = v->tabs();
  // For the page buttons this picks the minor row, but their cases below return without using it.
  const NotebookArrows& row =
      which_ == NotebookButton::kLettersBack || which_ == NotebookButton::kLettersOn
          ? tabs.majorArrows
          : tabs.minorArrows;
  switch (which_) {
    case NotebookButton::kPreviousPage:
      *usable = true;
      return tabs.backButton;
    case NotebookButton::kNextPage:
      *usable = true;
      return tabs.nextButton;
    case NotebookButton::kLettersBack:
    case NotebookButton::kCardsBack:
      *usable = row.canBack;
      return row.back;
    case NotebookButton::kLettersOn:
    case NotebookButton::kCardsOn:
      *usable = row.canNext;
      return row.next;
  }
  return {};
}

QRect PageButtonAccessible::rect() const {
  bool usable = false;
  return onScreen(place(&usable));
}

QAccessible::State PageButtonAccessible::state() const {
  QAccessible::State state = NotebookPartAccessible::state();
  bool usable = false;
  if (place(&usable).isEmpty()) state.invisible = true;
  // An arrow at its row's end still has a rectangle, so it is disabled yet visible.
  if (!usable) state.disabled = true;
  return state;
}

QAccessibleInterface* PageButtonAccessible::parent() const {
  return notebook();
}

}  // namespace pm::qt
