// What a driver hears: every hook on the UI thread, between window procedures, in order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/driver/input.h"
#include "platform/pm/pmmle.h"
#include "platform/pm/system/idledriver.h"
#include "tests/pm/support/recorder.h"
#include "tests/pm/support/threads.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

// Checks what a driver given to pm::SetDriver is told as windows are created, changed and
// destroyed, and when it is told that the core has settled. The tests install their driver before
// they create windows and keep a plain reference to it, since ownership passes to SetDriver.
// RecordingDriver stores each hook call under a mutex, so that a call from a wrong thread is
// recorded as such, and the tests pump the queue with Drain before they read the records.
// SettleDriver instead samples a window's text at each settled() and ends a real message loop
// itself.
class RecordingDriver : public pm::IdleDriver {
 public:
  struct Call {
    std::string hook;
    HWND hwnd;
    unsigned changes;
    bool onUiThread;
    bool operator==(const Call&) const = default;
  };

  // Creation and destruction carry 0 as their changes, so a test can OR the changes of all calls
  // and get only bits that came through changed().
  void created(HWND hwnd) override { add({"created", hwnd, 0, pm::IsUiThread()}); }
  void destroyed(HWND hwnd) override { add({"destroyed", hwnd, 0, pm::IsUiThread()}); }
  void changed(HWND hwnd, unsigned changes) override {
    add({"changed", hwnd, changes, pm::IsUiThread()});
  }

  // Returns a copy made under the lock, so a caller can loop over it while further hooks append.
  std::vector<Call> calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  void add(Call call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  std::mutex mutex_;
  std::vector<Call> calls_;
};

RecordingDriver& InstallRecordingDriver() {
  auto owned = std::make_unique<RecordingDriver>();
  RecordingDriver& driver = *owned;
  pm::SetDriver(std::move(owned));
  return driver;
}

TEST(Driver, HearsEveryChangeOnTheUiThreadAndNothingOfWindowsItNeverSaw) {
  RecordingDriver& driver = InstallRecordingDriver();
  HAB hab = WinInitialize(0);
  WinCreateMsgQueue(hab, 0);
  testing_pm::Recorder::RegisterClass(hab);
  auto& rec = testing_pm::Recorder::instance();
  HWND shown = rec.create("shown", HWND_DESKTOP);
  HWND fleeting = rec.create("fleeting", HWND_DESKTOP);
  // Created and destroyed with no Drain in between, so the driver must never hear of this window.
  WinDestroyWindow(fleeting);
  testing_pm::Drain(hab);
  std::atomic<bool> done{false};
  std::thread other([&] {
    HAB h = WinInitialize(0);
    WinSetWindowPos(shown, 0, 5, 5, 50, 60, SWP_MOVE | SWP_SIZE);  // its WM_SIZE is a send
    WinShowWindow(shown, TRUE);
    WinTerminate(h);
    done = true;
  });
  // The queue must be pumped while the other thread runs: its cross-thread send waits for this
  // thread to handle the message, so joining first would leave both waiting.
  EXPECT_TRUE(testing_pm::WaitUntil([&] {
    testing_pm::Drain(hab);
    return done.load();
  }));
  other.join();
  testing_pm::Drain(hab);
  WinEnableWindowUpdate(shown, FALSE);
  WinDestroyWindow(shown);
  testing_pm::Drain(hab);
  auto calls = driver.calls();
  for (const auto& call : calls) {
    EXPECT_TRUE(call.onUiThread) << call.hook;
    EXPECT_NE(call.hwnd, fleeting);
  }
  // Ends the test here on too few calls, because front() and back() below need a vector that isn't
  // empty.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls.front(), (RecordingDriver::Call{"created", shown, 0, true}));
  EXPECT_EQ(calls.back(), (RecordingDriver::Call{"destroyed", shown, 0, true}));
  // The bits are gathered over all calls, so the test doesn't fix how changes are grouped: one
  // call with two bits counts the same as two calls with one each.
  unsigned seen = 0;
  for (const auto& call : calls)
    seen |= call.changes;
  for (unsigned bit :
       {pm::kChangeGeometry, pm::kChangeVisibility, pm::kChangeUpdate, pm::kChangePaint}) {
    EXPECT_TRUE(seen & bit) << bit;
  }
}

TEST(Driver, HearsWhenAnMlesReadOnlyStateChanges) {
  RecordingDriver& driver = InstallRecordingDriver();
  HAB hab = WinInitialize(0);
  WinCreateMsgQueue(hab, 0);
  HWND mle = WinCreateWindow(HWND_DESKTOP, WC_MLE, "", WS_VISIBLE, 0, 0, 100, 100, NULLHANDLE,
                             HWND_TOP, 1, nullptr, nullptr);
  testing_pm::Drain(hab);
  auto styleChanges = [&] {
    int n = 0;
    for (const auto& call : driver.calls())
      if (call.hwnd == mle && (call.changes & pm::kChangeStyle)) ++n;
    return n;
  };
  // Creating the MLE may already have reported style changes, so the checks count from here: n,
  // then n + 1 after the first TRUE, still n + 1 after the repeated one, n + 2 after FALSE.
  int before = styleChanges();
  WinSendMsg(mle, MLM_SETREADONLY, MPFROMLONG(TRUE), MPVOID);
  testing_pm::Drain(hab);
  EXPECT_EQ(styleChanges(), before + 1);
  WinSendMsg(mle, MLM_SETREADONLY, MPFROMLONG(TRUE), MPVOID);  // no change, nothing to hear
  testing_pm::Drain(hab);
  EXPECT_EQ(styleChanges(), before + 1);
  WinSendMsg(mle, MLM_SETREADONLY, MPFROMLONG(FALSE), MPVOID);
  testing_pm::Drain(hab);
  EXPECT_EQ(styleChanges(), before + 2);
  WinDestroyWindow(mle);
}

// Keeps the text of one window each time the core says it has settled, and ends the UI
// thread's loop once the text is the last one.
class SettleDriver : public pm::IdleDriver {
 public:
  // The handle is held by reference because the driver is built before its window exists: gStepped
  // is still NULLHANDLE then and is assigned later.
  SettleDriver(HWND& watched, std::string last) : watched_(watched), last_(std::move(last)) {}
  void settled() override {
    char text[32] = {};
    WinQueryWindowText(watched_, sizeof text, text);
    seen.emplace_back(text);
    if (seen.back() == last_) WinPostMsg(watched_, WM_QUIT, MPVOID, MPVOID);
  }
  std::vector<std::string> seen;

 private:
  HWND& watched_;
  std::string last_;
};

// Global because Stepper is a plain window procedure and can't capture the handle.
HWND gStepped = NULLHANDLE;

// A request of the worker's that changes the UI thread's window in steps, resting between them.
MRESULT Stepper(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != WM_USER) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  for (const char* step : {"step 1", "step 2", "step 3"}) {
    WinSetWindowText(gStepped, step);
    // The rest gives the UI thread time to go idle between steps, so a settled() that came too
    // early would record "step 1" or "step 2".
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 0;
}

TEST(Driver, IsToldTheCoreSettledOnlyOnceTheWorkersPartOfAnActionIsDone) {
  auto owned = std::make_unique<SettleDriver>(gStepped, "step 3");
  SettleDriver& driver = *owned;
  pm::SetDriver(std::move(owned));
  HAB hab = WinInitialize(0);
  WinCreateMsgQueue(hab, 0);
  testing_pm::Recorder::RegisterClass(hab);
  gStepped = testing_pm::Recorder::instance().create("stepped", HWND_DESKTOP, WS_VISIBLE);
  HWND stepper = NULLHANDLE;
  testing_pm::QueueThread worker([&](HAB h) {
    WinRegisterClass(h, "Stepper", Stepper, 0, 0);
    // Created inside the worker's callback so that the window belongs to that thread and Stepper
    // runs there, not on the UI thread.
    stepper = WinCreateWindow(HWND_OBJECT, "Stepper", nullptr, 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP,
                              1, nullptr, nullptr);
  });
  testing_pm::Drain(hab);
  // Drops whatever was recorded during setup, so that only the action below counts.
  driver.seen.clear();
  // The user's action: the UI thread hands the work on to the worker and is done with it.
  WinPostMsg(stepper, WM_USER, MPVOID, MPVOID);
  std::promise<void> ended;
  // If "step 3" is never seen, this ends the loop after ten seconds, and the test fails at its
  // comparison instead of hanging.
  std::thread watchdog([&, done = ended.get_future()] {
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return;
    HAB h = WinInitialize(0);
    WinPostMsg(gStepped, WM_QUIT, MPVOID, MPVOID);
    WinTerminate(h);
  });
  QMSG qmsg;
  while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0))
    WinDispatchMsg(hab, &qmsg);
  // Wakes the watchdog at once; without it the join would wait out the ten seconds.
  ended.set_value();
  watchdog.join();
  worker.stop();
  // Exactly one entry: a settled() between the steps would add an earlier text in front.
  EXPECT_EQ(driver.seen, std::vector<std::string>{"step 3"});
  WinDestroyWindow(gStepped);
}

}  // namespace
