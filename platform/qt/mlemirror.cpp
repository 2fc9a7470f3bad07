/*
 * Pairs an MLE window with a NotesEditor and filters the events of the editor's viewport through a
 * RightButtonWatcher.
 */
#include "platform/qt/mlemirror.h"

#include "platform/qt/coreview.h"
#include "platform/qt/rightbuttonwatcher.h"

namespace pm::qt {

MleMirror::MleMirror(HWND hwnd, MirrorHost& host, QWidget* parent)
    : WindowMirror(hwnd, host), editor_(new NotesEditor(hwnd, parent)) {
  editor_->viewport()->installEventFilter(
      new RightButtonWatcher(view::ParentOf(hwnd), host, editor_));
}

void MleMirror::sync(unsigned changes) {
  syncChildBasics(changes);
  const Mle* mle = view::MleOf(hwnd());
  // Worked out anew on every sync, whatever bits changed, since any one of these conditions can
  // stop the drawing.
  bool drawing = mle != nullptr && mle->refreshEnabled() && !frozen() && WinIsWindowVisible(hwnd());
  editor_->showCore(drawing);
}

}  // namespace pm::qt
