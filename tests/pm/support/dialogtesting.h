#pragma once
// Helpers for tests of dialogs: a UI thread with the null driver and a resource set of the
// test's own, and a dialog procedure that records what it gets.

#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "platform/null/nulldriver.h"
#include "platform/pm/pmwin.h"
#include "platform/pm/resource.h"

namespace testing_pm {

// The null driver, the calling thread's anchor block and queue, and the resources.
struct UiThread {
  explicit UiThread(const ResourceSet* resources = nullptr);
  pm::NullDriver& driver;
  HAB hab = NULLHANDLE;
  HMQ hmq = NULLHANDLE;
};

struct DialogMessage {
  ULONG msg;
  ULONG mp1;
  ULONG mp2;
  bool operator==(const DialogMessage&) const = default;
};

// What LoggingDlgProc received, and what it does with a message besides passing it on to the
// default procedure (WinDefDlgProc unless set): a handler's result is the procedure's.
class DialogLog {
 public:
  static DialogLog& instance();

  void onMessage(ULONG msg, std::function<MRESULT(HWND, MPARAM, MPARAM)> handler);
  void passOnTo(PFNWP defaultProc);
  // The messages among msgs, in order.
  std::vector<DialogMessage> received(const std::vector<ULONG>& msgs) const;
  void clear();

  static MRESULT LoggingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

 private:
  mutable std::mutex mutex_;
  std::map<ULONG, std::function<MRESULT(HWND, MPARAM, MPARAM)>> handlers_;
  std::vector<DialogMessage> log_;
  PFNWP defaultProc_ = WinDefDlgProc;
};

}  // namespace testing_pm
