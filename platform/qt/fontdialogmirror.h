#pragma once
// Shows a font dialog window as a QFontDialog, starting from the request's font; OK answers the
// core with the chosen font as FATTRS, point size and family (an outline font), Cancel and Help
// go to the core's dialog.

#include <QFontDialog>

#include "platform/qt/windowmirror.h"

namespace pm::qt {

class FontDialogMirror : public WindowMirror {
 public:
  FontDialogMirror(HWND hwnd, MirrorHost& host);
  QWidget* widget() const override { return dialog_; }
  QWidget* childHost() const override { return nullptr; }
  bool keepsInnerFocus() const override { return true; }
  void sync(unsigned changes) override;

 private:
  QFontDialog* dialog_ = nullptr;
  bool answered_ = false;
};

}  // namespace pm::qt
