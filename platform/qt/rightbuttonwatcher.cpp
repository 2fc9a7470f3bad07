#include "platform/qt/rightbuttonwatcher.h"

#include <QMouseEvent>
#include <QWidget>

#include "platform/qt/coreinput.h"

namespace pm::qt {

bool RightButtonWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::ContextMenu) {
    auto* widget = qobject_cast<QWidget*>(watched);
    QPoint at;
    if (event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::RightButton) return false;
      at = mouse->position().toPoint();
    } else {
      return true;  // the press already went to the core
    }
    LONG height = widget != nullptr ? widget->height() : 0;
    input::RightButton(hwnd_, at.x(), height - 1 - at.y());
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace pm::qt
