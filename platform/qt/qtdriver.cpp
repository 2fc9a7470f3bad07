#include "platform/qt/qtdriver.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/driver/input.h"
#include "platform/pm/gpi/nullmetrics.h"
#include "platform/qt/accessiblefactory.h"
#include "platform/qt/appicon.h"
#include "platform/qt/bandedscrollbarstyle.h"
#include "platform/qt/cp437.h"
#include "platform/qt/displayprobe.h"
#include "platform/qt/fontmapper.h"

namespace pm::qt {

namespace {

// The value given to a Qt option, or empty when it is not given.
std::string OptionValue(const std::vector<std::string>& arguments, std::string_view option) {
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
    if (arguments[i] == option) return arguments[i + 1];
  return {};
}

}  // namespace

// Qt is always told the program's own name, which names its windows to the desktop.
QtDriver::QtDriver(std::vector<std::string> qtArguments) : arguments_{"tessary"} {
  arguments_.insert(arguments_.end(), std::make_move_iterator(qtArguments.begin()),
                    std::make_move_iterator(qtArguments.end()));
}
QtDriver::~QtDriver() {
  disconnect();
}

bool QtDriver::connect(std::string& error) {
  if (app_) return true;
  if (QCoreApplication::instance() == nullptr) {
    const DisplayChoice choice{OptionValue(arguments_, "-platform"),
                               OptionValue(arguments_, "-display")};
    if (!DisplayAvailable(error, choice)) return false;
    argv_.clear();
    for (std::string& word : arguments_)
      argv_.push_back(word.data());
    argv_.push_back(nullptr);
    argc_ = static_cast<int>(argv_.size()) - 1;
    app_ = std::make_unique<QApplication>(argc_, argv_.data());
  }
  QGuiApplication::setDesktopFileName(QStringLiteral("tessary"));
  SetAppIconOnceDrawn();
  UseBandedScrollBars();
  QApplication::setQuitOnLastWindowClosed(false);
  InstallAccessibleFactory();
  pump_.attach(QAbstractEventDispatcher::instance());
  measureDesktop();
  return true;
}

void QtDriver::disconnect() {
  pump_.attach(nullptr);
  popup_.reset();
  mirrors_.clear();
  app_.reset();
}

void QtDriver::measureDesktop() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    screenCx_ = area.width();
    screenCy_ = area.height();
    dpi_ = static_cast<LONG>(screen->logicalDotsPerInchY() + 0.5);
  }
  QStyle* style = QApplication::style();
  int title = style->pixelMetric(QStyle::PM_TitleBarHeight);
  minMaxCy_ = title > 0 ? title : 20;
  minMaxCx_ = minMaxCy_ + minMaxCy_ / 5;
  // The application font is the platform theme's (the desktop's) unless a test sets it.
  const QFont desktopFont = QApplication::font();
  const double points = desktopFont.pointSizeF() > 0
                            ? desktopFont.pointSizeF()
                            : desktopFont.pixelSize() * 72.0 / std::max<LONG>(1, dpi_);
  fontPoints_ = std::max(1L, std::lround(points));
  QFontMetrics fm(desktopFont);
  cellCx_ = std::max(1, fm.averageCharWidth());
  cellCy_ = std::max(1, fm.height());
  QMenuBar probe;
  probe.addMenu(QStringLiteral("File"));
  menuBarCy_ = probe.sizeHint().height();
}

void QtDriver::flush() {
  waitingSince_.reset();
  mirrors_.flush();
  std::vector<HWND> popups = std::move(popupsToOpen_);
  popupsToOpen_.clear();
  for (HWND menu : popups) {
    if (!popup_) popup_ = std::make_unique<PopupMenuView>(mirrors_);
    popup_->open(menu);
  }
}

void QtDriver::settled() {
  flush();
  settledSincePump_ = true;
}

void QtDriver::pump(std::chrono::milliseconds maxWait) {
  // The widgets change only when the core has settled, so that a user sees each action as one
  // change; a core that stays busy longer than this is shown as it is meanwhile.
  constexpr auto kLongestWait = std::chrono::milliseconds(500);
  if (mirrors_.pending() || !popupsToOpen_.empty()) {
    const auto now = std::chrono::steady_clock::now();
    if (!waitingSince_) waitingSince_ = now;
    const auto left = *waitingSince_ + kLongestWait - now;
    if (left <= std::chrono::steady_clock::duration::zero()) {
      flush();
    } else {
      maxWait = std::min(maxWait, std::chrono::ceil<std::chrono::milliseconds>(left));
    }
  }
  pump_.pump(maxWait, [this] {
    if (!std::exchange(settledSincePump_, false)) return;
    // The windows an action put away go once what it changed is on the screen.
    mirrors_.deleteRetired();
  });
}

FrameMetrics QtDriver::frameMetrics() {
  // The desktop's own title bar and border lie outside the widgets: a frame's rectangle is the
  // inside of its top-level window.
  FrameMetrics m;
  m.sizeBorder = 0;
  m.dialogBorder = 0;
  m.thinBorder = 0;
  m.titleBar = 0;
  m.menuBar = menuBarCy_;
  m.screenCx = screenCx_;
  m.screenCy = screenCy_;
  return m;
}

void QtDriver::popupMenu(HWND menu) {
  popupsToOpen_.push_back(menu);
}

void QtDriver::wake() {
  pump_.wake();
}

void QtDriver::created(HWND hwnd) {
  mirrors_.created(hwnd);
}
void QtDriver::destroyed(HWND hwnd) {
  mirrors_.destroyed(hwnd);
}
void QtDriver::changed(HWND hwnd, unsigned changes) {
  mirrors_.changed(hwnd, changes);
}

void QtDriver::beep(ULONG, ULONG) {
  if (IsUiThread() && app_) QApplication::beep();
}

void QtDriver::alarm(ULONG) {
  ++alarms_;
  if (IsUiThread() && app_) QApplication::beep();
}

FONTMETRICS QtDriver::fontMetrics(const FontRequest& font) {
  return FontMapper::instance().metricsFor(font);
}

LONG QtDriver::textWidth(const FontRequest& font, std::string_view text) {
  return FontMapper::instance().textWidth(font, text);
}

void QtDriver::fontResolution(LONG& horizontal, LONG& vertical) {
  horizontal = dpi_;
  vertical = dpi_;
}

LONG QtDriver::systemValue(LONG index) {
  switch (index) {
    case SV_CXSCREEN:
      return screenCx_;
    case SV_CYSCREEN:
      return screenCy_;
    case SV_CXMINMAXBUTTON:
      return minMaxCx_;
    case SV_CYMINMAXBUTTON:
      return minMaxCy_;
    case SV_DESKTOPFONTPOINTS:
      return fontPoints_;
    default:
      return NullSystemValue(index);
  }
}

void QtDriver::dialogCharCell(LONG& cx, LONG& cy) {
  cx = cellCx_;
  cy = cellCy_;
}

namespace {

// The desktop's clipboard of that kind; none when the platform has no primary selection (Wayland
// without one, the offscreen platform), and the core keeps its own.
std::optional<QClipboard::Mode> DesktopMode(ClipboardKind kind) {
  if (kind == ClipboardKind::kClipboard) return QClipboard::Clipboard;
  if (!QGuiApplication::clipboard()->supportsSelection()) return std::nullopt;
  return QClipboard::Selection;
}

}  // namespace

bool QtDriver::readClipboard(ClipboardKind kind, std::optional<std::string>& text, bool& dropped) {
  if (!app_ || !IsUiThread()) return false;
  const std::optional<QClipboard::Mode> mode = DesktopMode(kind);
  if (!mode) return false;
  QString shown = QGuiApplication::clipboard()->text(*mode);
  if (shown.isNull()) {
    text.reset();
    return true;
  }
  // Line breaks of other programs become the core's single line feed.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text = Cp437::instance().fromUnicodeKeeping(shown, dropped);
  return true;
}

bool QtDriver::writeClipboard(ClipboardKind kind, const std::optional<std::string>& text) {
  if (!app_ || !IsUiThread()) return false;
  const std::optional<QClipboard::Mode> mode = DesktopMode(kind);
  if (!mode) return false;
  if (text)
    QGuiApplication::clipboard()->setText(Cp437::instance().toUnicode(*text), *mode);
  else
    QGuiApplication::clipboard()->clear(*mode);
  return true;
}

std::unique_ptr<Driver> MakeQtDriver(std::vector<std::string> qtArguments) {
  return std::make_unique<QtDriver>(std::move(qtArguments));
}

}  // namespace pm::qt
