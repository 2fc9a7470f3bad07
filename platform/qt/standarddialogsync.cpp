/*
 * Acts only on a visibility change, comparing the core window's WS_VISIBLE bit with the dialog's
 * own state so that neither call is repeated.
 */
#include "platform/qt/standarddialogsync.h"

#include "platform/driver/driver.h"
#include "platform/qt/coreview.h"

namespace pm::qt {

void SyncStandardDialog(QDialog* dialog, HWND hwnd, bool answered, unsigned changes) {
  if (!(changes & kChangeVisibility)) return;
  const bool visible = (view::StyleOf(hwnd) & WS_VISIBLE) != 0;
  if (visible && !dialog->isVisible() && !answered) {
    dialog->show();
  } else if (!visible && dialog->isVisible()) {
    dialog->hide();
  }
}

}  // namespace pm::qt
