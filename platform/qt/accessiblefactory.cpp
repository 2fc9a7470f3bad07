/*
 * Registers with Qt a factory that gives each NotebookView its own accessible interface and
 * answers null for other objects; repeated install calls register it once.
 */
#include "platform/qt/accessiblefactory.h"

#include <QAccessible>

#include "platform/qt/notebookaccessible.h"

namespace pm::qt {

namespace {

QAccessibleInterface* Make(const QString&, QObject* object) {
  if (auto* view = qobject_cast<NotebookView*>(object)) return new NotebookAccessible(view);
  return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
  static const bool installed = (QAccessible::installFactory(Make), true);
  (void)installed;
}

}  // namespace pm::qt
