#include "platform/qt/mirrorhost.h"

#include <QApplication>
#include <algorithm>

#include "platform/driver/driver.h"
#include "platform/driver/view.h"
#include "platform/qt/coreview.h"
#include "platform/qt/mirrorfactory.h"

namespace pm::qt {

namespace {
// Sets the low 16 bits, so the first sync of a new window applies every change held in them.
constexpr unsigned kAllChanges = 0xFFFFu;
}

MirrorHost::MirrorHost() = default;
MirrorHost::~MirrorHost() {
  clear();
}

namespace {

// The search starts at the parent, so a widget does not count as inside itself; a null widget is
// inside nothing.
bool Inside(const QWidget* widget, const QWidget* ancestor) {
  for (const QWidget* w = widget != nullptr ? widget->parentWidget() : nullptr; w != nullptr;
       w = w->parentWidget())
    if (w == ancestor) return true;
  return false;
}

// A popup of a window (a completer's list, a combo box's) stays open and keeps the keyboard
// grabbed when the window is only hidden, and the keys would then reach no window at all.
void ClosePopupsOf(const QWidget* window) {
  while (QWidget* popup = QApplication::activePopupWidget()) {
    const QWidget* owner =
        popup->focusProxy() != nullptr ? popup->focusProxy() : popup->parentWidget();
    if (owner == nullptr || owner->window() != window) return;
    popup->close();
  }
}

}  // namespace

void MirrorHost::discard(HWND hwnd) {
  auto it = mirrors_.find(hwnd);
  if (it == mirrors_.end()) return;
  QWidget* widget = it->second->widget();
  mirrors_.erase(it);
  for (auto m = mirrors_.begin(); m != mirrors_.end();) {
    if (widget != nullptr && Inside(m->second->widget(), widget))
      m = mirrors_.erase(m);
    else
      ++m;
  }
  if (widget != nullptr && widget->isWindow()) {
    // What the mirror connected to the window goes with the mirror.
    QObject::disconnect(widget, nullptr, widget, nullptr);
    ClosePopupsOf(widget);
    widget->hide();
    retired_.emplace_back(widget);
  } else {
    delete widget;
  }
}

void MirrorHost::clear() {
  while (!mirrors_.empty())
    discard(mirrors_.begin()->first);
  pending_.clear();
  order_.clear();
  deleteRetired();
}

void MirrorHost::deleteRetired() {
  std::vector<QPointer<QWidget>> retired = std::move(retired_);
  retired_.clear();
  for (const QPointer<QWidget>& window : retired)
    delete window.data();
}

void MirrorHost::created(HWND hwnd) {
  order_.push_back(hwnd);
  pending_[hwnd] |= kAllChanges;
}

void MirrorHost::destroyed(HWND hwnd) {
  order_.erase(std::remove(order_.begin(), order_.end(), hwnd), order_.end());
  pending_.erase(hwnd);
  discard(hwnd);
}

void MirrorHost::changed(HWND hwnd, unsigned changes) {
  pending_[hwnd] |= changes;
}

void MirrorHost::make(HWND hwnd) {
  // A window may be gone again by the time its creation is handled, and one reported twice keeps
  // its first mirror.
  if (mirrors_.count(hwnd) != 0 || !WinIsWindow(NULLHANDLE, hwnd)) return;
  std::unique_ptr<WindowMirror> mirror = MakeMirror(hwnd, *this);
  if (!mirror) return;
  mirrors_.emplace(hwnd, std::move(mirror));
}

void MirrorHost::flush() {
  if (flushing_) return;
  flushing_ = true;
  // Reading the core's state can report more changes; a few rounds settle them.
  for (int round = 0; round < 4 && (!order_.empty() || !pending_.empty()); ++round) {
    std::vector<HWND> order = std::move(order_);
    order_.clear();
    for (HWND hwnd : order)
      make(hwnd);
    std::map<HWND, unsigned> pending = std::move(pending_);
    pending_.clear();
    std::vector<HWND> menus;
    for (auto [hwnd, changes] : pending) {
      if (WindowMirror* mirror = find(hwnd)) {
        mirror->sync(changes);
      } else if (WindowMirror* frame = frameMirrorOf(view::ParentOf(hwnd))) {
        frame->childChanged(hwnd, changes);
      }
      if (changes & kChangeMenu) menus.push_back(hwnd);
    }
    // A menu bar reads all its menus again when one changes: once for all of a round's changes.
    // A mirror of a menu that changed itself has read it already.
    if (!menus.empty()) {
      for (auto& [other, mirror] : mirrors_)
        if (std::find(menus.begin(), menus.end(), other) == menus.end())
          mirror->childChanged(menus.front(), kChangeMenu);
    }
  }
  syncFocus();
  flushing_ = false;
}

void MirrorHost::syncFocus() {
  WindowMirror* mirror = find(WinQueryFocus(HWND_DESKTOP));
  // Inside Qt's own dialogs the user moves the focus among widgets the core does not know.
  if (mirror == nullptr || mirror->keepsInnerFocus()) return;
  QWidget* target = mirror->widget();
  // Setting the focus again on a widget that has it, or on one not visible, is skipped.
  if (target == nullptr || target->hasFocus() || !target->isVisible()) return;
  target->setFocus(Qt::OtherFocusReason);
}

WindowMirror* MirrorHost::find(HWND hwnd) const {
  auto it = mirrors_.find(hwnd);
  return it == mirrors_.end() ? nullptr : it->second.get();
}

QWidget* MirrorHost::widgetOf(HWND hwnd) const {
  WindowMirror* mirror = find(hwnd);
  return mirror != nullptr ? mirror->widget() : nullptr;
}

QWidget* MirrorHost::hostFor(HWND parent) const {
  WindowMirror* mirror = find(parent);
  return mirror != nullptr ? mirror->childHost() : nullptr;
}

WindowMirror* MirrorHost::frameMirrorOf(HWND hwnd) const {
  for (HWND h = hwnd; h != NULLHANDLE && h != HWND_DESKTOP && h != HWND_OBJECT;
       h = view::ParentOf(h)) {
    // The nearest frame ends the walk even if it has no mirror; an outer frame is not tried.
    if (view::IsFrame(h)) return find(h);
  }
  return nullptr;
}

QWidget* MirrorHost::mainWindow() const {
  return widgetOf(view::MainFrame());
}

HWND MirrorHost::windowOf(const QWidget* widget) const {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    for (const auto& [hwnd, mirror] : mirrors_)
      if (mirror->widget() == w) return hwnd;
  }
  return NULLHANDLE;
}

}  // namespace pm::qt
