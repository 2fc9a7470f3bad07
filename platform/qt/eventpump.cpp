/*
 * Delivers pending Qt events, then sleeps in the dispatcher until an event, the deadline or a
 * wake, with an atomic flag carrying wakes that come before the sleep.
 */
#include "platform/qt/eventpump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

namespace pm::qt {

void EventPump::pump(std::chrono::milliseconds maxWait, const std::function<void()>& delivered) {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (delivered) delivered();
  // A wake during delivery is used up here and skips the wait, so its work is not left waiting.
  if (woken_.exchange(false) || maxWait.count() <= 0) return;
  QAbstractEventDispatcher* dispatcher = dispatcher_.load();
  if (dispatcher == nullptr) return;
  QTimer deadline;
  deadline.setSingleShot(true);
  // Waits past a day are waits without a deadline; wake() ends them.
  if (maxWait < std::chrono::hours(24)) deadline.start(maxWait);
  dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  woken_.store(false);
}

void EventPump::wake() {
  woken_.store(true);
  if (QAbstractEventDispatcher* dispatcher = dispatcher_.load()) dispatcher->wakeUp();
}

}  // namespace pm::qt
