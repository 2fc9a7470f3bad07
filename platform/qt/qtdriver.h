#pragma once
// The desktop driver: every core window shown as Qt 6 widgets, and the user's keyboard and mouse
// input turned into core input. All Qt calls are made on the UI thread; the font and
// system-value hooks answer on any thread from values taken there or from Qt's fonts.

#include <QApplication>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/driver/driver.h"
#include "platform/qt/eventpump.h"
#include "platform/qt/mirrorhost.h"
#include "platform/qt/popupmenuview.h"

namespace pm::qt {

class QtDriver : public Driver {
 public:
  // `qtArguments`: Qt's own command-line options, e.g. {"-style", "fusion"}.
  explicit QtDriver(std::vector<std::string> qtArguments = {});
  ~QtDriver() override;

  bool connect(std::string& error) override;
  void disconnect() override;
  void pump(std::chrono::milliseconds maxWait) override;
  void wake() override;
  void settled() override;

  void created(HWND hwnd) override;
  void destroyed(HWND hwnd) override;
  void changed(HWND hwnd, unsigned changes) override;

  FrameMetrics frameMetrics() override;
  void popupMenu(HWND menu) override;

  void beep(ULONG frequency, ULONG durationMs) override;
  void alarm(ULONG style) override;

  FONTMETRICS fontMetrics(const FontRequest& font) override;
  LONG textWidth(const FontRequest& font, std::string_view text) override;
  void fontResolution(LONG& horizontal, LONG& vertical) override;
  LONG systemValue(LONG index) override;
  void dialogCharCell(LONG& cx, LONG& cy) override;

  bool readClipboard(ClipboardKind kind, std::optional<std::string>& text, bool& dropped) override;
  bool writeClipboard(ClipboardKind kind, const std::optional<std::string>& text) override;

  // The widget that shows a core window (nullptr when none does, or not yet); UI thread, for tests.
  QWidget* widgetFor(HWND hwnd) const { return mirrors_.widgetOf(hwnd); }
  // The core window a widget shows (NULLHANDLE when none); UI thread, for tests.
  HWND windowOf(const QWidget* widget) const { return mirrors_.windowOf(widget); }
  // How often the alarm has sounded; for tests.
  int alarmsSounded() const { return alarms_; }
  // The pop-up menu shown last (nullptr when none was); for tests.
  QMenu* popupMenuWidget() const { return popup_ ? popup_->menu() : nullptr; }

 private:
  void measureDesktop();
  // Applies the core's pending changes to the widgets and opens the pop-up menus asked for.
  void flush();

  // QApplication keeps the count and the words for its lifetime, so they are declared before it.
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
  int argc_ = 0;
  std::unique_ptr<QApplication> app_;
  int alarms_ = 0;
  EventPump pump_;
  MirrorHost mirrors_;
  std::unique_ptr<PopupMenuView> popup_;
  std::vector<HWND> popupsToOpen_;
  // Since when changes have waited for the core to settle; unset while none wait.
  std::optional<std::chrono::steady_clock::time_point> waitingSince_;
  bool settledSincePump_ = false;  // the core settled and its changes were applied
  // Taken on the UI thread at connect, read on any thread.
  std::atomic<LONG> screenCx_{1024}, screenCy_{768}, dpi_{96};
  std::atomic<LONG> minMaxCx_{24}, minMaxCy_{20}, cellCx_{8}, cellCy_{16}, menuBarCy_{20};
  std::atomic<LONG> fontPoints_{10};
};

// The driver for main(): the Qt driver, or nullptr when Qt is not built in.
std::unique_ptr<Driver> MakeQtDriver(std::vector<std::string> qtArguments = {});

}  // namespace pm::qt
