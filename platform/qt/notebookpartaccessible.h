#pragma once
// What the parts of a notebook that have no widget of their own (its tab rows, tabs and page
// buttons) share as accessible objects: they read the notebook's widget and the core, and a
// press on one is a press of the left button at its centre.

#include <QAccessibleInterface>
#include <QPointer>

#include "platform/qt/notebookview.h"

namespace pm::qt {

class NotebookAccessible;

class NotebookPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit NotebookPartAccessible(NotebookView* view) : view_(view) {}

  bool isValid() const override { return !view_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::State state() const override;
  // A part has no parts of its own unless it says so (a row of tabs does).
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  NotebookView* view() const { return view_.data(); }
  // The notebook's own accessible object, which keeps the parts.
  NotebookAccessible* notebook() const;
  // A rectangle of the widget on the screen.
  QRect onScreen(const QRect& rect) const;

 private:
  QPointer<NotebookView> view_;
};

}  // namespace pm::qt
