#pragma once
// A private X session for the benchmark: Xvfb on the first free display from a given number on,
// with the openbox window manager, so that windows are mapped, framed and focused as on a desktop.

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>

#include "process.h"

class XSession {
 public:
  // Starts the server and the window manager, logging to the folder; nullopt when no display
  // from firstDisplay to firstDisplay + 20 could be had or openbox did not come up.
  static std::unique_ptr<XSession> Start(int firstDisplay, const std::string& logFolder);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // ":N", for the DISPLAY of the programs measured.
  const std::string& name() const { return name_; }
  Display* display() const { return display_; }
  // The window manager's check window, created by its connection.
  Window windowManagerWindow() const { return wmWindow_; }

 private:
  XSession() = default;

  std::string name_;
  std::unique_ptr<Process> server_;
  std::unique_ptr<Process> windowManager_;
  Display* display_ = nullptr;
  Window wmWindow_ = 0;
};
