/*
 * Ties a bare widget to its core window: two event filters watch its input, and sync() applies the
 * core's changes to it.
 */
#include "platform/qt/plainmirror.h"

#include "platform/driver/driver.h"
#include "platform/qt/keyforwarder.h"
#include "platform/qt/pmcolors.h"
#include "platform/qt/rightbuttonwatcher.h"

namespace pm::qt {

PlainMirror::PlainMirror(HWND hwnd, MirrorHost& host, QWidget* parent)
    : WindowMirror(hwnd, host), widget_(new QWidget(parent)) {
  widget_->setFocusPolicy(Qt::ClickFocus);
  widget_->installEventFilter(&KeyForwarder::instance());
  // Qt runs the last installed filter first, so this one sees events before KeyForwarder.
  widget_->installEventFilter(new RightButtonWatcher(hwnd, host, widget_));
}

void PlainMirror::sync(unsigned changes) {
  syncChildBasics(changes);
  if (changes & kChangeColors) ApplyBackgroundColor(*widget_, hwnd());
}

}  // namespace pm::qt
