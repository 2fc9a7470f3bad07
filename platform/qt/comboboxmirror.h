#pragma once
// Shows a drop-down list combination box: its items and selection; the user's choice selects the
// item in the core, which notifies the dialog.

#include "platform/qt/windowmirror.h"

class QComboBox;

namespace pm::qt {

class ComboBoxMirror : public WindowMirror {
 public:
  ComboBoxMirror(HWND hwnd, MirrorHost& host, QWidget* parent);
  QWidget* widget() const override;
  QWidget* childHost() const override { return nullptr; }
  void sync(unsigned changes) override;

 private:
  QComboBox* combo_ = nullptr;
  bool applying_ = false;
};

}  // namespace pm::qt
