#pragma once
// Shows an entry field's text and selection as a QLineEdit that edits nothing itself: keys go to
// the core's entry field, which keeps its limit and code page, and its text comes back.

#include "platform/qt/windowmirror.h"

class QLineEdit;

namespace pm::qt {

class EntryFieldMirror : public WindowMirror {
 public:
  EntryFieldMirror(HWND hwnd, MirrorHost& host, QWidget* parent);
  QWidget* widget() const override;
  QWidget* childHost() const override { return nullptr; }
  void sync(unsigned changes) override;

 protected:
  QRect shownRect(const QRect& windowRect) const override;

 private:
  QLineEdit* edit_ = nullptr;
};

}  // namespace pm::qt
