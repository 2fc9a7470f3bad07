#pragma once
// Runs Qt's event loop for the window system's waits: pump() delivers what Qt has (paints among
// it), calls `delivered`, and waits at most the given time for more, returning early when wake() is
// called from any thread (another thread posted, sent or queued input for the UI thread).

#include <atomic>
#include <chrono>
#include <functional>

class QAbstractEventDispatcher;

namespace pm::qt {

class EventPump {
 public:
  // Binds to the UI thread's event dispatcher (once QApplication exists), or unbinds (nullptr).
  void attach(QAbstractEventDispatcher* dispatcher) { dispatcher_.store(dispatcher); }
  void pump(std::chrono::milliseconds maxWait, const std::function<void()>& delivered = {});
  void wake();

 private:
  std::atomic<QAbstractEventDispatcher*> dispatcher_{nullptr};
  std::atomic<bool> woken_{false};
};

}  // namespace pm::qt
