#pragma once
// Shows a file dialog window as a QFileDialog (Qt's own, so that it has the Help button and the
// type filter everywhere): the title and OK-button texts given, the initial name, a filter that
// offers the files whose type attribute holds the dialog's type, and all files. The user's
// answer (OK with the name, Cancel, Help) goes to the core's dialog.

#include <QFileDialog>

#include "platform/qt/windowmirror.h"

namespace pm::qt {

class FileDialogMirror : public WindowMirror {
 public:
  FileDialogMirror(HWND hwnd, MirrorHost& host);
  QWidget* widget() const override { return dialog_; }
  QWidget* childHost() const override { return nullptr; }
  bool keepsInnerFocus() const override { return true; }
  void sync(unsigned changes) override;

 private:
  QFileDialog* dialog_ = nullptr;
  bool answered_ = false;
};

}  // namespace pm::qt
