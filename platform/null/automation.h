#pragma once
// The core of the test automation: a program runs on the calling thread, the UI thread, with the
// null driver, while a script runs on a second thread and acts as the user would. Each action is
// an input action run by the UI thread between handlers; after it the script waits until the
// whole program has settled (pm::WaitUntilIdle), so that the next line sees its effects.

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

namespace pm::automation {

class AutomationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs program() here and script() on a second thread; returns what program() returns. When the
// script ends or fails while the program still runs, the program's UI thread is sent WM_QUIT so
// that it ends, and every message box it then waits on (the save question on its way out) is
// answered No, else Cancel, else with its first button, until program() returns. A failure of
// the script is rethrown here afterwards.
int RunProgram(const std::function<int()>& program, const std::function<void()>& script);

// Waits until the program has nothing left to do; AutomationError after the time-out.
void Settle(std::chrono::milliseconds timeout = std::chrono::seconds(10));
// Runs an input action on the UI thread and settles.
void Act(std::function<void()> action);
// Runs query on the UI thread as an input action and returns its result: for state that only
// the UI thread may touch.
template <class T>
T Ask(const std::function<T()>& query) {
  T result{};
  Act([&] { result = query(); });
  return result;
}

// Waits, settling in between, until condition() holds; AutomationError after the time-out.
void WaitFor(const std::function<bool()>& condition, const std::string& what,
             std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace pm::automation
