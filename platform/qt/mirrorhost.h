#pragma once
// The driver's record of the mirrors: which core window each widget shows, and the changes still
// to apply. The core reports changes from inside window procedures; they are gathered here and
// applied at the next flush (each pump), so widgets change only between window procedures.

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "platform/qt/windowmirror.h"

namespace pm::qt {

class MirrorHost {
 public:
  MirrorHost();
  ~MirrorHost();
  MirrorHost(const MirrorHost&) = delete;
  MirrorHost& operator=(const MirrorHost&) = delete;

  void created(HWND hwnd);
  void destroyed(HWND hwnd);
  void changed(HWND hwnd, unsigned changes);
  void flush();
  void clear();
  // Deletes the windows put away since the last call; the driver calls it once what the core's
  // last action changed has been drawn.
  void deleteRetired();
  // Whether there are changes flush() has still to apply.
  bool pending() const { return !order_.empty() || !pending_.empty(); }

  WindowMirror* find(HWND hwnd) const;
  QWidget* widgetOf(HWND hwnd) const;
  // The widget a child of hwnd is put in: hwnd's mirror's child host.
  QWidget* hostFor(HWND parent) const;
  // The mirror of the frame that holds hwnd (hwnd itself when it is a frame).
  WindowMirror* frameMirrorOf(HWND hwnd) const;
  // The top-level widget of the core's main frame, for dialogs owned by the desktop.
  QWidget* mainWindow() const;
  // The core window a widget shows (or the nearest mirrored ancestor widget's window).
  HWND windowOf(const QWidget* widget) const;

 private:
  void make(HWND hwnd);
  // Forgets the window's mirror and those whose widgets lie inside its widget, and deletes the
  // widget (Qt deletes the ones inside with it). A window is hidden at once and deleted later:
  // Qt's file dialog writes its settings to a file as it goes, which would hold up the drawing
  // of what the dialog's answer changes.
  void discard(HWND hwnd);
  void syncFocus();

  std::map<HWND, std::unique_ptr<WindowMirror>> mirrors_;
  std::map<HWND, unsigned> pending_;
  std::vector<HWND> order_;                 // windows created and not yet made, in creation order
  std::vector<QPointer<QWidget>> retired_;  // hidden windows waiting to be deleted
  bool flushing_ = false;
};

}  // namespace pm::qt
