#include "tests/gui/flushwatcher.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace gui {

namespace {

// The top-level widget a window of Qt's shows, nullptr for a window without widgets.
QWidget* WidgetOfWindow(const QWindow* window) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == window) return w;
  return nullptr;
}

}  // namespace

FlushWatcher::FlushWatcher(Flushed flushed) : flushed_(std::move(flushed)) {
  qApp->installEventFilter(this);
}

FlushWatcher::~FlushWatcher() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool FlushWatcher::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Paint && type != QEvent::UpdateRequest && type != QEvent::Expose)
    return false;
  if (inPass_) {
    if (type == QEvent::Paint) painted_.push_back(static_cast<QWidget*>(watched));
    return false;
  }
  QWidget* window = nullptr;
  if (watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (type == QEvent::UpdateRequest && !widget->isWindow()) return false;
    window = widget->window();
  } else if (watched->isWindowType() && type != QEvent::Paint) {
    window = WidgetOfWindow(static_cast<QWindow*>(watched));
  }
  if (window == nullptr) return false;
  deliverAsPass(watched, event, window);
  return true;
}

void FlushWatcher::deliverAsPass(QObject* watched, QEvent* event, QWidget* window) {
  inPass_ = true;
  painted_.clear();
  if (event->type() == QEvent::Paint) painted_.push_back(static_cast<QWidget*>(watched));
  // The event goes on to its receiver from here, so that the pass has ended when it returns;
  // the filter answers that it was handled.
  watched->event(event);
  inPass_ = false;
  std::vector<QWidget*> painted = std::move(painted_);
  painted_.clear();
  if (!painted.empty()) flushed_(window, painted);
}

}  // namespace gui
