#include "platform/null/automation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include "platform/driver/input.h"
#include "platform/null/windowfinder.h"
#include "platform/os/activity.h"
#include "platform/pm/dialog/messagebox.h"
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
  for (;;) {
    auto seen = os::ActivityStamp();
    if (programEnded || UiQueueExists()) return;
    os::AwaitActivity(seen, std::chrono::steady_clock::time_point::max());
  }
}

void QuitUiThread() {
  Lock lock(Sys().mutex);
  MessageQueue* ui = Sys().uiQueue();
  if (!ui) return;
  QMSG quit{};
  quit.msg = WM_QUIT;
  PostToQueue(lock, *ui, quit);
}

// On the UI thread: No, else Cancel, else the first button of the message box, if it still is one.
void Decline(HWND hwnd) {
  const MessageBox* box = MessageBoxOf(hwnd);
  if (box == nullptr || box->layout().buttons.empty()) return;
  ULONG answer = box->layout().buttons.front().id;
  for (ULONG wanted : {MBID_CANCEL, MBID_NO}) {
    if (box->hasButton(wanted)) answer = wanted;
  }
  PressMessageBoxButton(hwnd, answer);
}

// Once the script is done nobody else answers what the program asks (the save question on its
// way out above all): each message box the program waits on at rest is declined, until it ends.
void DeclineQuestionsUntil(const std::atomic<bool>& programEnded) {
  // A decline still queued when the program ends must not reach a later run's questions.
  auto live = std::make_shared<std::atomic<bool>>(true);
  for (;;) {
    // Read before the look at the flag: its setter notes the change after setting it.
    auto seen = os::ActivityStamp();
    if (programEnded) break;
    if (WaitUntilIdle(std::chrono::milliseconds(0))) {
      WindowQuery query;
      query.className = WC_MSGBOX;
      query.visibleOnly = true;
      std::vector<HWND> boxes = FindWindows(query);
      if (!boxes.empty()) {
        PostInput([live, hwnd = boxes.back()] {
          if (*live) Decline(hwnd);
        });
        continue;
      }
    }
    os::AwaitActivity(seen, std::chrono::steady_clock::time_point::max());
  }
  *live = false;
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
    DeclineQuestionsUntil(programEnded);
  });
  int result = program();
  programEnded = true;
  os::NoteActivity();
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
    auto now = std::chrono::steady_clock::now();
    if (now >= deadline) throw AutomationError("no " + what);
    // The program is at rest: what it does next ends the wait; a condition it cannot see (a
    // flag of the test's own) is looked at again shortly.
    os::AwaitActivity(os::ActivityStamp(), std::min(deadline, now + std::chrono::milliseconds(5)));
  }
}

}  // namespace pm::automation
