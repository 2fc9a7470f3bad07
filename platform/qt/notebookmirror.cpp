/*
 * Carries a notebook window's changes over to its NotebookView, repainting as little as the change
 * bits allow, and then passes the same bits on to assistive technology.
 */
#include "platform/qt/notebookmirror.h"

#include "platform/driver/driver.h"
#include "platform/qt/coreview.h"
#include "platform/qt/keyforwarder.h"
#include "platform/qt/notebookaccessible.h"
#include "platform/qt/rightbuttonwatcher.h"

namespace pm::qt {

NotebookMirror::NotebookMirror(HWND hwnd, MirrorHost& host, QWidget* parent)
    : WindowMirror(hwnd, host), view_(new NotebookView(hwnd, parent)) {
  // Qt calls the filter installed last first, so the RightButtonWatcher sees each event before the
  // shared KeyForwarder.
  view_->installEventFilter(&KeyForwarder::instance());
  view_->installEventFilter(new RightButtonWatcher(view::ParentOf(hwnd), host, view_));
}

void NotebookMirror::sync(unsigned changes) {
  syncChildBasics(changes);
  // Pages and tabs redraw where the layout differs; anything else changes the whole look.
  constexpr unsigned kWholeLook =
      kChangeColors | kChangeFont | kChangeVisibility | kChangeUpdate | kChangePaint;
  QRegion differs;
  if (changes & kWholeLook) {
    // Takes precedence over the narrower case below: with both kinds of bits set, the whole widget
    // is redrawn.
    view_->dropLayout();
    differs = view_->rect();
  } else if (changes & (kChangeContents | kChangeGeometry)) {
    differs = view_->remeasure();
  }
  // While frozen, the layout is still dropped or remeasured; only the repaint is left out.
  if (!frozen() && !differs.isEmpty()) view_->update(differs);
  NotifyNotebookChanged(view_, changes);
}

}  // namespace pm::qt
