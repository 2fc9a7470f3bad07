#pragma once
// Shows a notebook window through a NotebookView.

#include "platform/qt/notebookview.h"
#include "platform/qt/windowmirror.h"

namespace pm::qt {

class NotebookMirror : public WindowMirror {
 public:
  NotebookMirror(HWND hwnd, MirrorHost& host, QWidget* parent);

  QWidget* widget() const override { return view_; }
  void sync(unsigned changes) override;

 private:
  NotebookView* view_ = nullptr;
};

}  // namespace pm::qt
