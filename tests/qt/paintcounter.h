#pragma once
// Counts the paints of the widgets it is installed on as an event filter, for the tests that
// check what a change repaints.

#include <QEvent>
#include <QObject>

namespace testing_qt {

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace testing_qt
