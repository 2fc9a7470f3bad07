#include "platform/qt/menubarkeyboard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "platform/driver/actions.h"

namespace pm::qt {

namespace {

HWND CoreMenuOf(const QMenuBar* bar) {
  return static_cast<HWND>(bar->property("pmMenu").toUInt());
}

// The menu bar a submenu opens from; nullptr for a pop-up menu's.
QMenuBar* BarOfSubmenu(const QObject* menu) {
  for (QObject* o = menu->parent(); o != nullptr; o = o->parent())
    if (auto* bar = qobject_cast<QMenuBar*>(o)) return bar;
  return nullptr;
}

// Esc, a command chosen or a submenu closed leave no item of the bar highlighted, moving along
// the bar leaves the next one; the bar knows which only once it has handled the event.
void LeaveOnceNothingIsHighlighted(QMenuBar* bar) {
  QTimer::singleShot(0, bar, [bar] {
    if (bar->activeAction() == nullptr) post::MenuBarLeft(CoreMenuOf(bar));
  });
}

}  // namespace

MenuBarKeyboard& MenuBarKeyboard::instance() {
  static MenuBarKeyboard filter;
  return filter;
}

void EnterMenuBar(const QMenuBar* bar) {
  post::MenuBarEntered(CoreMenuOf(bar));
}

bool MenuBarKeyboard::eventFilter(QObject* watched, QEvent* event) {
  if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
    if (event->type() == QEvent::KeyPress) LeaveOnceNothingIsHighlighted(bar);
    // A submenu takes the bar's keys while it is open; any other focus change ends the bar's turn.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      // Qt keeps a command highlighted that the arrows reached from a submenu; Esc drops it.
      if (bar->activeAction() != nullptr && QApplication::activePopupWidget() == nullptr) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &esc);
      }
      post::MenuBarLeft(CoreMenuOf(bar));
    }
    return false;
  }
  QMenuBar* bar = qobject_cast<QMenu*>(watched) != nullptr ? BarOfSubmenu(watched) : nullptr;
  if (bar == nullptr) return false;
  if (event->type() == QEvent::KeyPress) EnterMenuBar(bar);
  if (event->type() == QEvent::Hide) LeaveOnceNothingIsHighlighted(bar);
  return false;
}

}  // namespace pm::qt
