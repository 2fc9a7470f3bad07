#pragma once
// A Qt widget that shows one core window. The driver makes one per shown window, keeps it while
// the window lives (the driver's MirrorHost deletes the widget, with those of the window's
// descendants, when the window goes) and calls sync with what changed, always on the UI thread
// between window procedures; a mirror reads the window's state and never changes it (the user's
// actions go back through platform/qt/coreinput.h).

#include <QWidget>

#include "platform/pm/pmwin.h"

namespace pm::qt {

class MirrorHost;

class WindowMirror {
 public:
  WindowMirror(HWND hwnd, MirrorHost& host) : hwnd_(hwnd), host_(host) {}
  virtual ~WindowMirror() = default;
  WindowMirror(const WindowMirror&) = delete;
  WindowMirror& operator=(const WindowMirror&) = delete;

  HWND hwnd() const { return hwnd_; }
  virtual QWidget* widget() const = 0;
  // Where the widgets of the window's children go; nullptr when the window shows no children.
  virtual QWidget* childHost() const { return widget(); }
  // Applies the core's state; changes holds driver.h's Change bits (all of them at first).
  virtual void sync(unsigned changes) = 0;
  // True for a window shown by one of Qt's own dialogs: the core's focus on the window means the
  // focus is somewhere among the dialog's widgets, wherever the user put it.
  virtual bool keepsInnerFocus() const { return false; }
  // The window's frame mirror's title bar, menu bar and such tell it when they change.
  virtual void childChanged(HWND child, unsigned changes) {
    (void)child;
    (void)changes;
  }

 protected:
  MirrorHost& host() const { return host_; }
  // Geometry, visibility, enabled state and window update of a child window's widget. The core
  // reports a window whose update is off as not visible; a change of the update alone freezes
  // the widget (it keeps its pixels and paints nothing new) instead of hiding it.
  void syncChildBasics(unsigned changes);
  // A control's text font: the one its presentation parameters (or its owner's) name, else the
  // desktop's font, in which dialog units are measured.
  void syncFont(unsigned changes);
  // Where the widget lies for the window's rectangle (Qt's coordinates in the parent).
  virtual QRect shownRect(const QRect& windowRect) const { return windowRect; }
  bool frozen() const { return frozen_; }

 private:
  bool frozen_ = false;
  HWND hwnd_;
  MirrorHost& host_;
};

}  // namespace pm::qt
