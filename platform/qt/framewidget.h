#pragma once
// The top-level widget of a frame window (the main window and every dialog frame). The native
// title bar, border and buttons stand in for the frame's own; the widget's inside is the frame's
// rectangle, holding the menu bar and client (or the dialog's controls). Moving, sizing,
// minimising, maximising and closing become core input.

#include <QWidget>
#include <functional>

#include "platform/pm/pmwin.h"

namespace pm::qt {

class FrameWidget : public QWidget {
  Q_OBJECT
 public:
  FrameWidget(HWND frame, QWidget* transientParent, bool dialog);

  // Applies a change made by the core without reporting it back as the user's.
  void applyQuietly(const std::function<void()>& change);
  // Called when the user makes this window the active one (clicking it, the window manager).
  void onActivated(std::function<void()> activated) { activated_ = std::move(activated); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void reportPlacement();

  HWND frame_;
  bool quiet_ = false;
  std::function<void()> activated_;
};

}  // namespace pm::qt
