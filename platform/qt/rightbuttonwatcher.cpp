/*
 * Redirects a right press on a watched widget to the core window target_, mapping the position
 * into that window's widget.
 */
#include "platform/qt/rightbuttonwatcher.h"

#include <QMouseEvent>
#include <QWidget>

#include "platform/driver/actions.h"
#include "platform/qt/mirrorhost.h"

namespace pm::qt {

bool RightButtonWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu) return true;  // the press already went to the core
  if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  auto* widget = qobject_cast<QWidget*>(watched);
  QWidget* target = host_.widgetOf(target_);
  // Returning false lets the widget handle the press itself.
  if (mouse->button() != Qt::RightButton || widget == nullptr || target == nullptr) return false;
  QPoint at = mouse->position().toPoint();
  if (target != widget && target->isAncestorOf(widget)) at = widget->mapTo(target, at);
  // Flips Qt's downward y: in a target 100 high, y 0 becomes 99.
  post::RightButton(target_, at.x(), target->height() - 1 - at.y());
  return true;
}

}  // namespace pm::qt
