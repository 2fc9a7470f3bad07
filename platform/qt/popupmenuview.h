#pragma once
// Shows a pop-up menu that WinPopupMenu opened, at its position over its parent window; an item
// chosen is the core's choice, closing it without one the core's dismissal.

#include <QMenu>

#include "platform/pm/pmwin.h"

namespace pm::qt {

class MirrorHost;

class PopupMenuView : public QObject {
  Q_OBJECT
 public:
  explicit PopupMenuView(MirrorHost& host) : host_(host) {}
  ~PopupMenuView() override;

  // Opens the core's pop-up menu; a menu already open closes first.
  void open(HWND menu);
  QMenu* menu() const { return shown_; }

 private:
  MirrorHost& host_;
  QMenu* shown_ = nullptr;
};

}  // namespace pm::qt
