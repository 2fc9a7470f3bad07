#pragma once
// Turns a right mouse button press on a widget into the core window's WM_BUTTON2DOWN at that
// point (the window's own coordinates, lower-left origin), e.g. for the pop-up menu.

#include <QObject>

#include "platform/pm/pmwin.h"

namespace pm::qt {

class RightButtonWatcher : public QObject {
  Q_OBJECT
 public:
  RightButtonWatcher(HWND hwnd, QObject* parent) : QObject(parent), hwnd_(hwnd) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HWND hwnd_;
};

}  // namespace pm::qt
