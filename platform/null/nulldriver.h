#pragma once
// The headless driver for tests: no widgets, fixed metrics, and a record of what the program
// asked the user's screen and speaker to do. Its frame metrics are the FrameMetrics defaults of
// driver.h: borders 4 (size border), 3 (dialog border) and 1 (thin border) pels, a 20-pel title
// bar row, a 20-pel menu bar, a 1024 x 768 screen.

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/pm/system/idledriver.h"

namespace pm {

class NullDriver : public IdleDriver {
 public:
  struct Beep {
    ULONG frequency;
    ULONG durationMs;
  };

  bool connect(std::string& error) override;
  void popupMenu(HWND menu) override;
  void beep(ULONG frequency, ULONG durationMs) override;
  void alarm(ULONG style) override;

  LONG systemValue(LONG index) override;

  // Makes connect() fail with the given reason, as when there is no display.
  void refuseConnection(std::string reason);
  // The desktop's default font size (SV_DESKTOPFONTPOINTS), as a desktop set to another size
  // reports it; 0 goes back to the null metrics' size.
  void setDesktopFontPoints(LONG points);

  std::vector<Beep> beeps() const;
  std::vector<ULONG> alarms() const;
  // The pop-up menus opened so far, oldest first.
  std::vector<HWND> popups() const;

 private:
  mutable std::mutex mutex_;
  std::string refusal_;
  std::vector<Beep> beeps_;
  std::vector<ULONG> alarms_;
  std::vector<HWND> popups_;
  // Read by whichever thread measures.
  std::atomic<LONG> desktopFontPoints_{0};
};

// Installs a new null driver as the current driver and returns it; it lives until the process
// ends.
NullDriver& InstallNullDriver();

}  // namespace pm
