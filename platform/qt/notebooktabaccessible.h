#pragma once
// A notebook's tabs for assistive technology: the row of major (letter) tabs and the row of minor
// (card) tabs are page tab lists, each tab a page tab named by its text without the tilde and
// selected while its page, or its section, is on top; a tab scrolled out of its row is listed
// as offscreen. A tab is known by its page identifier, which no other page ever takes.

#include "platform/qt/notebookpartaccessible.h"

namespace pm::qt {

class NotebookTabListAccessible : public NotebookPartAccessible {
 public:
  NotebookTabListAccessible(NotebookView* view, bool major)
      : NotebookPartAccessible(view), major_(major) {}

  QAccessible::Role role() const override { return QAccessible::PageTabList; }
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessibleInterface* parent() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  // The page identifiers of the row's tabs, in order.
  std::vector<ULONG> pageIds() const;

 private:
  bool major_;
};

class NotebookTabAccessible : public NotebookPartAccessible {
 public:
  NotebookTabAccessible(NotebookView* view, ULONG pageId)
      : NotebookPartAccessible(view), pageId_(pageId) {}

  ULONG pageId() const { return pageId_; }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::State state() const override;
  QAccessibleInterface* parent() const override;

 private:
  // The tab as laid out now; a tab with no page id when it is not shown.
  NotebookTab place() const;

  ULONG pageId_;
};

}  // namespace pm::qt
