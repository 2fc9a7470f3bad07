#pragma once
// The widget of a notebook window: draws the tabs, the page with the back pages at its top
// right, and the page buttons, in the notebook's font and colours; clicks on tabs and buttons
// become the core's notebook input. The page windows are core windows of their own, shown over
// the page.

#include <QWidget>
#include <optional>

#include "platform/driver/view.h"
#include "platform/qt/notebooktabs.h"

namespace pm::qt {

class NotebookView : public QWidget {
  Q_OBJECT
 public:
  NotebookView(HWND notebook, QWidget* parent);

  HWND notebook() const { return notebook_; }
  // The parts as laid out at the widget's size.
  const NotebookTabs& tabs() const;
  // A press of the left button at a point of the widget, as the core takes it.
  void pressAt(QPoint at) const;

  // The tab of a page, in this widget's coordinates (for tests and the mouse); empty if none.
  QRect tabRect(ULONG pageId) const;
  QRect nextButtonRect() const;
  QRect backButtonRect() const;
  // The core's notebook changed (pages, tabs, font or colours): the layout is measured anew.
  void dropLayout() { layout_.reset(); }
  // The core's pages or tabs changed: measures the layout anew and returns where the widget now
  // looks different (all of it when there was no layout yet).
  QRegion remeasure();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The focus shows on the top card's tab only, so only that tab is drawn again.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  const Notebook* book() const { return view::NotebookOf(notebook_); }
  QColor slotColor(ULONG slot, QColor fallback) const;
  void updateCurrentTab();

  HWND notebook_;
  // Measured once per change of the notebook or of the widget's size, not on every paint.
  mutable std::optional<NotebookTabs> layout_;
};

}  // namespace pm::qt
