#pragma once
// A notebook's buttons for assistive technology: the page buttons, which turn to the previous or
// the next page, and the scroll arrows of its two tab rows, there only while their row scrolls and
// unavailable at the row's end.

#include "platform/qt/notebookpartaccessible.h"

namespace pm::qt {

enum class NotebookButton {
  kPreviousPage,
  kNextPage,
  kLettersBack,
  kLettersOn,
  kCardsBack,
  kCardsOn,
};

class PageButtonAccessible : public NotebookPartAccessible {
 public:
  PageButtonAccessible(NotebookView* view, NotebookButton which)
      : NotebookPartAccessible(view), which_(which) {}

  QAccessible::Role role() const override { return QAccessible::Button; }
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::State state() const override;
  QAccessibleInterface* parent() const override;

 private:
  // The button in the widget's coordinates (empty while a row's arrows are not shown) and whether
  // pressing it does anything.
  QRect place(bool* usable) const;

  NotebookButton which_;
};

}  // namespace pm::qt
