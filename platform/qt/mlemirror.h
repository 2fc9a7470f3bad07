#pragma once
// Shows an MLE window through a NotesEditor.

#include "platform/qt/noteseditor.h"
#include "platform/qt/windowmirror.h"

namespace pm::qt {

class MleMirror : public WindowMirror {
 public:
  MleMirror(HWND hwnd, MirrorHost& host, QWidget* parent);

  QWidget* widget() const override { return editor_; }
  QWidget* childHost() const override { return nullptr; }
  void sync(unsigned changes) override;

 private:
  NotesEditor* editor_ = nullptr;
};

}  // namespace pm::qt
