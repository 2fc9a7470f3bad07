#include "platform/null/automation.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

#include "platform/driver/input.h"
#include "platform/pm/system/system.h"

namespace pm::automation {

namespace {

bool UiQueueExists() {
  Lock lock(Sys().mutex);
  return Sys().uiQueue() != nullptr;
}

// The script may start before the program has brought up its window system; it waits for the
// program's UI queue (or its end), so that no thread of the script's becomes the UI thread and
// the final quit has a queue to go to.
void AwaitUiQueue(const std::atomic<bool>& programEnded) {
  while (!programEnded && !UiQueueExists())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void QuitUiThread() {
  Lock lock(Sys().mutex);
  MessageQueue* ui = Sys().uiQueue();
  if (!ui) return;
  QMSG quit{};
  quit.msg = WM_QUIT;
  PostToQueue(lock, *ui, quit);
}

}  // namespace

int RunProgram(const std::function<int()>& program, const std::function<void()>& script) {
  std::exception_ptr failure;
  std::atomic<bool> programEnded{false};
  std::thread runner([&] {
    try {
      AwaitUiQueue(programEnded);
      script();
    } catch (...) {
      failure = std::current_exception();
    }
    AwaitUiQueue(programEnded);
    QuitUiThread();
  });
  int result = program();
  programEnded = true;
  runner.join();
  if (failure) std::rethrow_exception(failure);
  return result;
}

void Settle(std::chrono::milliseconds timeout) {
  if (!WaitUntilIdle(timeout)) throw AutomationError("the program did not settle");
}

void Act(std::function<void()> action) {
  Settle();
  PostInput(std::move(action));
  Settle();
}

void WaitFor(const std::function<bool()>& condition, const std::string& what,
             std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    Settle(timeout);
    if (condition()) return;
    if (std::chrono::steady_clock::now() >= deadline) throw AutomationError("no " + what);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace pm::automation
