/*
 * Logs window messages under readable names, so that tests can compare whole sequences. Messages
 * reach Proc, which records them and then runs the test's handler or, without one,
 * WinDefWindowProc. All threads share the one Recorder, so its maps and log are used under its
 * mutex.
 */
#include "tests/pm/support/recorder.h"

#include <algorithm>

#include "platform/pm/message/trace.h"

namespace testing_pm {

namespace {
constexpr PCSZ kClass = "TestRecorder";
}  // namespace

void PrintTo(const Delivery& d, std::ostream* os) {
  *os << "{" << d.window << " 0x" << std::hex << d.msg << std::dec << " mp1 " << d.mp1 << " "
      << d.how << "}";
}

Recorder& Recorder::instance() {
  static Recorder recorder;
  return recorder;
}

void Recorder::RegisterClass(HAB hab) {
  WinRegisterClass(hab, kClass, Proc, 0, 8);
}

HWND Recorder::create(const std::string& name, HWND parent, ULONG style) {
  HWND hwnd = WinCreateWindow(parent, kClass, name.c_str(), style, 0, 0, 100, 100, NULLHANDLE,
                              HWND_TOP, 0, nullptr, nullptr);
  // Creating the window calls Proc, which takes the mutex, so the lock must come afterwards. The
  // name is entered only now, so messages sent during creation are not recorded.
  std::lock_guard lock(mutex_);
  names_[hwnd] = name;
  return hwnd;
}

void Recorder::name(HWND hwnd, const std::string& name) {
  std::lock_guard lock(mutex_);
  names_[hwnd] = name;
}

void Recorder::onMessage(HWND hwnd, ULONG msg, std::function<MRESULT(MPARAM, MPARAM)> handler) {
  std::lock_guard lock(mutex_);
  handlers_[{hwnd, msg}] = std::move(handler);
}

MRESULT Recorder::Proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  Recorder& self = instance();
  std::function<MRESULT(MPARAM, MPARAM)> handler;
  {
    std::lock_guard lock(self.mutex_);
    auto name = self.names_.find(hwnd);
    // A window without a name is left out of the log, but its handlers still run.
    if (name != self.names_.end() && msg != WM_CREATE) {
      pm::TraceKind kind = pm::CurrentDelivery();
      std::string how = kind == pm::TraceKind::kReceived     ? "sent across"
                        : kind == pm::TraceKind::kDispatched ? "posted"
                                                             : "sent";
      self.log_.push_back({name->second, msg, LONGFROMMP(mp1), how});
    }
    auto it = self.handlers_.find({hwnd, msg});
    if (it != self.handlers_.end()) handler = it->second;
  }
  // The lock is released by now, so a handler may send messages or use the Recorder itself.
  if (handler) return handler(mp1, mp2);
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

std::vector<Delivery> Recorder::deliveries() const {
  std::lock_guard lock(mutex_);
  return log_;
}

std::vector<Delivery> Recorder::deliveries(const std::vector<ULONG>& msgs) const {
  std::vector<Delivery> picked;
  // deliveries() takes the lock and returns a copy; locking here as well would lock the mutex
  // twice.
  for (const Delivery& d : deliveries()) {
    if (std::find(msgs.begin(), msgs.end(), d.msg) != msgs.end()) picked.push_back(d);
  }
  return picked;
}

void Recorder::clear() {
  std::lock_guard lock(mutex_);
  log_.clear();
}

void RunLoop(HAB hab) {
  QMSG qmsg;
  while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) {
    WinDispatchMsg(hab, &qmsg);
  }
}

void Drain(HAB hab) {
  QMSG qmsg;
  // Messages posted by the ones dispatched here are taken too.
  while (WinPeekMsg(hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE)) {
    WinDispatchMsg(hab, &qmsg);
  }
}

}  // namespace testing_pm
