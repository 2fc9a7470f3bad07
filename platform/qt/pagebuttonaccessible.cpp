#include "platform/qt/pagebuttonaccessible.h"

#include "platform/qt/notebookaccessible.h"

namespace pm::qt {

QString PageButtonAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  switch (which_) {
    case NotebookButton::kPreviousPage:
      return QStringLiteral("Previous page");
    case NotebookButton::kNextPage:
      return QStringLiteral("Next page");
    case NotebookButton::kLettersBack:
      return QStringLiteral("Scroll letter tabs left");
    case NotebookButton::kLettersOn:
      return QStringLiteral("Scroll letter tabs right");
    case NotebookButton::kCardsBack:
      return QStringLiteral("Scroll card tabs left");
    case NotebookButton::kCardsOn:
      return QStringLiteral("Scroll card tabs right");
  }
  return {};
}

QRect PageButtonAccessible::place(bool* usable) const {
  *usable = false;
  NotebookView* v = view();
  if (v == nullptr) return {};
  const NotebookTabs& tabs = v->tabs();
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
  if (!usable) state.disabled = true;
  return state;
}

QAccessibleInterface* PageButtonAccessible::parent() const {
  return notebook();
}

}  // namespace pm::qt
