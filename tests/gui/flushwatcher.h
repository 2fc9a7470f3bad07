#pragma once
// Tells when a top-level window's repaint has reached the screen, with the widgets it painted:
// the states a user can see, for the tests that look at every one of them. Qt repaints a window in
// one pass over its backing store (an update request, or an expose of the window) and flushes it at
// the pass's end; a paint outside such a pass counts as a pass of its own.

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace gui {

class FlushWatcher : public QObject {
 public:
  using Flushed = std::function<void(QWidget* window, const std::vector<QWidget*>& painted)>;

  // Watches every widget of the application while it lives.
  explicit FlushWatcher(Flushed flushed);
  ~FlushWatcher() override;
  FlushWatcher(const FlushWatcher&) = delete;
  FlushWatcher& operator=(const FlushWatcher&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Delivers the event as one pass of the window's repaint and reports the pass.
  void deliverAsPass(QObject* watched, QEvent* event, QWidget* window);

  Flushed flushed_;
  bool inPass_ = false;
  std::vector<QWidget*> painted_;
};

}  // namespace gui
