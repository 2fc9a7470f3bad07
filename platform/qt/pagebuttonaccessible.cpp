#include "platform/qt/pagebuttonaccessible.h"

#include "platform/qt/notebookaccessible.h"

namespace pm::qt {

QString PageButtonAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  return next_ ? QStringLiteral("Next page") : QStringLiteral("Previous page");
}

QRect PageButtonAccessible::rect() const {
  NotebookView* v = view();
  if (v == nullptr) return {};
  return onScreen(next_ ? v->nextButtonRect() : v->backButtonRect());
}

QAccessibleInterface* PageButtonAccessible::parent() const {
  return notebook();
}

}  // namespace pm::qt
