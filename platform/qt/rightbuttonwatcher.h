#pragma once
// Turns a right mouse button press on a widget into WM_BUTTON2DOWN for a core window, at the
// pointer (in that window's coordinates, lower-left origin), e.g. for the pop-up menu. A control
// that fills its parent (the notebook, the notes editor) hands the press to the parent, as the
// controls leave the right button to the window they lie in.

#include <QObject>

#include "platform/pm/pmwin.h"

namespace pm::qt {

class MirrorHost;

class RightButtonWatcher : public QObject {
  Q_OBJECT
 public:
  // target is the window the press is for: the watched widget's own window or an ancestor.
  RightButtonWatcher(HWND target, MirrorHost& host, QObject* parent)
      : QObject(parent), target_(target), host_(host) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HWND target_;
  MirrorHost& host_;
};

}  // namespace pm::qt
