#pragma once
// A notebook's page buttons for assistive technology: push buttons that turn to the previous or
// the next page.

#include "platform/qt/notebookpartaccessible.h"

namespace pm::qt {

class PageButtonAccessible : public NotebookPartAccessible {
 public:
  PageButtonAccessible(NotebookView* view, bool next) : NotebookPartAccessible(view), next_(next) {}

  QAccessible::Role role() const override { return QAccessible::Button; }
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessibleInterface* parent() const override;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

 private:
  bool next_;
};

}  // namespace pm::qt
