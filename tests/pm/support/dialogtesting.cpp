/*
 * Prepares a thread for dialog tests and supplies a dialog procedure that logs each message before
 * anything acts on it. A test sets handlers and a default procedure on the one DialogLog; the
 * static LoggingDlgProc reaches them through instance(). One mutex guards the log and these
 * settings.
 */
#include "tests/pm/support/dialogtesting.h"

#include <algorithm>

namespace testing_pm {

UiThread::UiThread(const ResourceSet* resources) : driver(pm::InstallNullDriver()) {
  if (resources != nullptr) WinSetResources(resources);
  hab = WinInitialize(0);
  hmq = WinCreateMsgQueue(hab, 0);
}

DialogLog& DialogLog::instance() {
  static DialogLog log;
  return log;
}

void DialogLog::onMessage(ULONG msg, std::function<MRESULT(HWND, MPARAM, MPARAM)> handler) {
  std::lock_guard lock(mutex_);
  handlers_[msg] = std::move(handler);
}

void DialogLog::passOnTo(PFNWP defaultProc) {
  std::lock_guard lock(mutex_);
  defaultProc_ = defaultProc;
}

std::vector<DialogMessage> DialogLog::received(const std::vector<ULONG>& msgs) const {
  std::lock_guard lock(mutex_);
  std::vector<DialogMessage> picked;
  for (const DialogMessage& m : log_) {
    if (std::find(msgs.begin(), msgs.end(), m.msg) != msgs.end()) picked.push_back(m);
  }
  return picked;
}

// Empties the log only; handlers and the default procedure stay set.
void DialogLog::clear() {
  std::lock_guard lock(mutex_);
  log_.clear();
}

MRESULT DialogLog::LoggingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  DialogLog& self = instance();
  std::function<MRESULT(HWND, MPARAM, MPARAM)> handler;
  PFNWP defaultProc = nullptr;
  {
    // The handler is copied under the lock but called after it is released, because a handler that
    // sends a message to the dialog comes back into this procedure, which locks again.
    std::lock_guard lock(self.mutex_);
    self.log_.push_back({msg, LONGFROMMP(mp1), LONGFROMMP(mp2)});
    auto it = self.handlers_.find(msg);
    if (it != self.handlers_.end()) handler = it->second;
    defaultProc = self.defaultProc_;
  }
  if (handler) return handler(hwnd, mp1, mp2);
  return defaultProc(hwnd, msg, mp1, mp2);
}

}  // namespace testing_pm
