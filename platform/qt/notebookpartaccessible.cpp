/*
 * Gives the notebook's widgetless parts their common accessible behaviour, all of it worked out
 * from the view at the moment of asking. Subclasses supply rect(), and from it follow hit testing,
 * whether the part can be pressed and where the press lands. The view is held by a QPointer, so
 * each method checks for a view that is already gone.
 */
#include "platform/qt/notebookpartaccessible.h"

#include "platform/qt/notebookaccessible.h"

namespace pm::qt {

QWindow* NotebookPartAccessible::window() const {
  NotebookView* v = view_.data();
  if (v == nullptr) return nullptr;
  QWidget* top = v->window();
  // The handle is null until the top-level widget has a native window.
  return top != nullptr ? top->windowHandle() : nullptr;
}

QAccessibleInterface* NotebookPartAccessible::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* part = child(i);
    if (part != nullptr && part->rect().contains(x, y)) return part;
  }
  return nullptr;
}

QAccessible::State NotebookPartAccessible::state() const {
  QAccessible::State state;
  NotebookView* v = view_.data();
  state.invisible = v == nullptr || !v->isVisible();
  state.disabled = v != nullptr && !v->isEnabled();
  return state;
}

void* NotebookPartAccessible::interface_cast(QAccessible::InterfaceType type) {
  // A part with no rectangle, such as a tab scrolled out of its row, offers no action because
  // there is nowhere to press.
  if (type == QAccessible::ActionInterface && !rect().isEmpty())
    return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList NotebookPartAccessible::actionNames() const {
  return {pressAction()};
}

void NotebookPartAccessible::doAction(const QString& actionName) {
  NotebookView* v = view_.data();
  if (actionName != pressAction() || v == nullptr) return;
  QRect r = rect();
  // rect() is in screen coordinates, so its centre is mapped back to the widget for pressAt().
  if (!r.isEmpty()) v->pressAt(v->mapFromGlobal(r.center()));
}

NotebookAccessible* NotebookPartAccessible::notebook() const {
  NotebookView* v = view_.data();
  return v != nullptr ? dynamic_cast<NotebookAccessible*>(QAccessible::queryAccessibleInterface(v))
                      : nullptr;
}

QRect NotebookPartAccessible::onScreen(const QRect& rect) const {
  NotebookView* v = view_.data();
  // Empty stays empty: moving an empty rectangle to the screen would give it a position and no
  // meaning.
  if (v == nullptr || rect.isEmpty()) return {};
  return QRect(v->mapToGlobal(rect.topLeft()), rect.size());
}

}  // namespace pm::qt
