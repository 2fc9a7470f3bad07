/*
 * Keeps a top-level widget in step with a core frame window: the constructor picks its parent,
 * then sync reads the core's present state for the parts its change flags name. Placement comes
 * before raising, so a window shown and ordered in one call is already visible when its activation
 * is considered. The user's activation goes the other way, posted to the core.
 */
#include "platform/qt/framemirror.h"

#include "platform/driver/actions.h"
#include "platform/driver/driver.h"
#include "platform/qt/coreview.h"
#include "platform/qt/keyforwarder.h"
#include "platform/qt/mirrorhost.h"
#include "platform/qt/pmcolors.h"

namespace pm::qt {

FrameMirror::FrameMirror(HWND hwnd, MirrorHost& host) : WindowMirror(hwnd, host) {
  HWND owner = view::OwnerOf(hwnd);
  dialog_ = owner != NULLHANDLE && owner != HWND_DESKTOP;
  QWidget* parent = nullptr;
  if (dialog_) {
    // An owner with no frame mirror, or one whose widget is null, leaves the main window as
    // parent.
    if (WindowMirror* ownerFrame = host.frameMirrorOf(owner)) parent = ownerFrame->widget();
    if (parent == nullptr) parent = host.mainWindow();
  }
  window_ = new FrameWidget(hwnd, parent, dialog_);
  window_->installEventFilter(&KeyForwarder::instance());
  window_->onActivated([hwnd] { post::Activate(hwnd); });
}

void FrameMirror::syncTitle() {
  // A title names the file by the file system's bytes, shown in the locale's encoding; the
  // program's own words in it are plain ASCII.
  HWND titleBar = WinWindowFromID(hwnd(), FID_TITLEBAR);
  QString title =
      QString::fromLocal8Bit(view::TextBytesOf(titleBar != NULLHANDLE ? titleBar : hwnd()));
  if (window_->windowTitle() != title) window_->setWindowTitle(title);
}

void FrameMirror::syncPlacement(unsigned changes) {
  ULONG style = view::StyleOf(hwnd());
  window_->applyQuietly([&] {
    Qt::WindowStates state = Qt::WindowNoState;
    if (style & WS_MINIMIZED) state = Qt::WindowMinimized;
    // Tested last, so maximised wins if both style bits are set.
    if (style & WS_MAXIMIZED) state = Qt::WindowMaximized;
    if (!dialog_) {
      // The window manager keeps the user from sizing the window below the core's minimum.
      const POINTL least = view::MinimumSizeOf(hwnd());
      const QSize minimum(static_cast<int>(least.x), static_cast<int>(least.y));
      if (window_->minimumSize() != minimum) window_->setMinimumSize(minimum);
    }
    if (state == Qt::WindowNoState) {
      QRect rect = QtRectOf(hwnd());
      if (window_->geometry() != rect) window_->setGeometry(rect);
      // Must follow setGeometry, which Qt bounds by the earlier fixed size: from 300x200 to
      // 400x250, setGeometry moves the dialog but keeps 300x200, and this call then resizes it.
      if (dialog_) window_->setFixedSize(rect.size());
    }
    if (window_->windowState() != state) window_->setWindowState(state);
    if (changes & kChangeVisibility) {
      bool visible = (style & WS_VISIBLE) != 0;
      // Modality is settled before show, since Qt applies a change to a visible window only once
      // it is hidden and shown again.
      if (visible && !window_->isVisible()) {
        // Modal to the owner's window only: the help window stays free to come forward.
        window_->setWindowModality(view::IsModalDialog(hwnd()) ? Qt::WindowModal : Qt::NonModal);
        window_->show();
      } else if (!visible && window_->isVisible()) {
        window_->hide();
      }
    }
  });
}

void FrameMirror::sync(unsigned changes) {
  if (changes & kChangeText) syncTitle();
  if (changes & (kChangeGeometry | kChangeVisibility | kChangeStyle)) syncPlacement(changes);
  if ((changes & kChangeOrder) && WinQueryActiveWindow(HWND_DESKTOP) == hwnd() &&
      window_->isVisible()) {
    window_->raise();
    window_->activateWindow();
  }
  if (changes & kChangeColors) ApplyBackgroundColor(*window_, hwnd());
}

// The title bar is a child window with its own text, so a new title can arrive here without a sync
// of the frame.
void FrameMirror::childChanged(HWND child, unsigned changes) {
  if (view::IdOf(child) == FID_TITLEBAR && (changes & kChangeText)) syncTitle();
}

}  // namespace pm::qt
