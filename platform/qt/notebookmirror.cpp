#include "platform/qt/notebookmirror.h"

#include "platform/driver/driver.h"
#include "platform/qt/coreview.h"
#include "platform/qt/keyforwarder.h"
#include "platform/qt/notebookaccessible.h"
#include "platform/qt/rightbuttonwatcher.h"

namespace pm::qt {

NotebookMirror::NotebookMirror(HWND hwnd, MirrorHost& host, QWidget* parent)
    : WindowMirror(hwnd, host), view_(new NotebookView(hwnd, parent)) {
  view_->installEventFilter(&KeyForwarder::instance());
  view_->installEventFilter(new RightButtonWatcher(view::ParentOf(hwnd), host, view_));
}

void NotebookMirror::sync(unsigned changes) {
  syncChildBasics(changes);
  view_->dropLayout();
  if (!frozen()) view_->update();
  NotifyNotebookChanged(view_, changes);
}

}  // namespace pm::qt
