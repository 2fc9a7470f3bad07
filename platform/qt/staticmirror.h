#pragma once
// Shows a static text control (SS_TEXT with its DT_ alignment and mnemonic) as a QLabel.

#include "platform/qt/windowmirror.h"

class QLabel;

namespace pm::qt {

class StaticMirror : public WindowMirror {
 public:
  StaticMirror(HWND hwnd, MirrorHost& host, QWidget* parent);
  QWidget* widget() const override;
  QWidget* childHost() const override { return nullptr; }
  void sync(unsigned changes) override;

 private:
  QLabel* label_ = nullptr;
};

}  // namespace pm::qt
