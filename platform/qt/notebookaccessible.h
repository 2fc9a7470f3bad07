#pragma once
// The notebook widget for assistive technology: its two tab rows, its two page buttons and the
// rows' scroll arrows, then the widgets of its page windows. The parts have no widgets, so this
// object keeps them (the tabs made as they are asked for) and drops the tabs of pages that are
// gone.

#include <QAccessibleWidget>
#include <array>
#include <map>

#include "platform/qt/notebookview.h"

namespace pm::qt {

class NotebookAccessible : public QAccessibleWidget {
 public:
  explicit NotebookAccessible(NotebookView* view);
  ~NotebookAccessible() override;
  NotebookAccessible(const NotebookAccessible&) = delete;
  NotebookAccessible& operator=(const NotebookAccessible&) = delete;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* tabList(bool major) const;
  // The tab of a page, made the first time it is asked for.
  QAccessibleInterface* tab(ULONG pageId) const;
  // Forgets the tabs no longer shown and tells assistive technology what changed (driver.h's
  // Change bits): the tabs on top, their texts, the focus.
  void update(unsigned changes);

 private:
  NotebookView* view() const;

  // Letter tabs, card tabs, previous and next page, the letter row's and the card row's arrows.
  std::array<QAccessible::Id, 8> parts_{};
  mutable std::map<ULONG, QAccessible::Id> tabs_;
};

// Tells assistive technology, when it listens, that the notebook shown by the view changed.
void NotifyNotebookChanged(NotebookView* view, unsigned changes);

}  // namespace pm::qt
