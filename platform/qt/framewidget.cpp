/*
 * Turns the user's moves, sizing, state changes, activation and closing into posts to the core.
 * The core's own changes run inside applyQuietly, and the events raised meanwhile are not posted.
 * Placement and state are also compared with what the core holds, so only differences go out.
 */
#include "platform/qt/framewidget.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>

#include "platform/driver/actions.h"
#include "platform/qt/coreview.h"

namespace pm::qt {

FrameWidget::FrameWidget(HWND frame, QWidget* transientParent, bool dialog)
    : QWidget(transientParent, dialog ? Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                            Qt::CustomizeWindowHint
                                      : Qt::Window),
      frame_(frame) {
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void FrameWidget::applyQuietly(const std::function<void()>& change) {
  // The earlier value is put back, not false, so a nested call leaves the outer one quiet.
  bool was = quiet_;
  quiet_ = true;
  change();
  quiet_ = was;
}

void FrameWidget::closeEvent(QCloseEvent* event) {
  // The core decides: the close sequence may ask a question or refuse.
  event->ignore();
  if (!quiet_) post::Close(frame_);
}

void FrameWidget::reportPlacement() {
  // A minimised or maximised rectangle must not replace the core's normal one.
  if (quiet_ || !isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
    return;
  SWP core = CoreRectFor(frame_, geometry());
  SWP now{};
  WinQueryWindowPos(frame_, &now);
  // Window systems may deliver a move after the quiet call has ended; a rectangle the core already
  // has stops here.
  if (now.x == core.x && now.y == core.y && now.cx == core.cx && now.cy == core.cy) return;
  post::Place(frame_, core.x, core.y, core.cx, core.cy);
}

void FrameWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  reportPlacement();
}

void FrameWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  reportPlacement();
}

void FrameWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !quiet_ && activated_) {
    activated_();
    return;
  }
  if (event->type() != QEvent::WindowStateChange || quiet_) return;
  Qt::WindowStates state = windowState();
  ULONG style = view::StyleOf(frame_);
  // Each branch needs the core's style to disagree: a maximised widget whose frame lacks
  // WS_MAXIMIZED posts SWP_MAXIMIZE, but nothing once the style has it.
  if ((state & Qt::WindowMinimized) && !(style & WS_MINIMIZED))
    post::SetFrameState(frame_, SWP_MINIMIZE);
  else if ((state & Qt::WindowMaximized) && !(style & WS_MAXIMIZED))
    post::SetFrameState(frame_, SWP_MAXIMIZE);
  else if (state == Qt::WindowNoState && (style & (WS_MINIMIZED | WS_MAXIMIZED)))
    post::SetFrameState(frame_, SWP_RESTORE);
}

}  // namespace pm::qt
