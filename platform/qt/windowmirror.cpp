/*
 * Carries the state that child mirrors have in common over to their widgets; the derived class
 * supplies the widget and can shift its rectangle through shownRect.
 */
#include "platform/qt/windowmirror.h"

#include "platform/driver/driver.h"
#include "platform/pm/gpi/windowfonts.h"
#include "platform/qt/coreview.h"
#include "platform/qt/fontmapper.h"

namespace pm::qt {

void WindowMirror::syncChildBasics(unsigned changes) {
  QWidget* w = widget();
  if (w == nullptr) return;
  if (changes & (kChangeGeometry | kChangeVisibility)) {
    QRect rect = shownRect(QtRectOf(hwnd_));
    if (w->geometry() != rect) w->setGeometry(rect);
  }
  ULONG style = view::StyleOf(hwnd_);
  bool visibleBit = (style & WS_VISIBLE) != 0;
  if (changes & kChangeEnabled) w->setEnabled((style & WS_DISABLED) == 0);
  // A visibility change wins over an update change and ends any freeze, so a widget shown again
  // also paints again.
  if (changes & kChangeVisibility) {
    frozen_ = false;
    w->setVisible(visibleBit);
  } else if (changes & kChangeUpdate) {
    frozen_ = !visibleBit;
  }
  if (w->updatesEnabled() == frozen_) w->setUpdatesEnabled(!frozen_);
  if (changes & kChangeOrder) w->raise();
}

void WindowMirror::syncFont(unsigned changes) {
  QWidget* w = widget();
  if (w == nullptr || !(changes & kChangeFont)) return;
  const FontRequest request = WindowFontRequest(hwnd_);
  // With no face, point size or height the request names no font, and QFont() falls back to the
  // default.
  const bool named = !request.face.empty() || request.pointSize > 0 || request.heightPels > 0;
  w->setFont(named ? FontMapper::instance().fontFor(request) : QFont());
}

}  // namespace pm::qt
