// What a driver hears: every hook on the UI thread, between window procedures, in order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/driver/input.h"
#include "platform/pm/pmmle.h"
#include "platform/pm/system/idledriver.h"
#include "tests/pm/support/recorder.h"
#include "tests/pm/support/threads.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class RecordingDriver : public pm::IdleDriver {
 public:
  struct Call {
    std::string hook;
    HWND hwnd;
    unsigned changes;
    bool onUiThread;
    bool operator==(const Call&) const = default;
  };

  void created(HWND hwnd) override { add({"created", hwnd, 0, pm::IsUiThread()}); }
  void destroyed(HWND hwnd) override { add({"destroyed", hwnd, 0, pm::IsUiThread()}); }
  void changed(HWND hwnd, unsigned changes) override {
    add({"changed", hwnd, changes, pm::IsUiThread()});
  }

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
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls.front(), (RecordingDriver::Call{"created", shown, 0, true}));
  EXPECT_EQ(calls.back(), (RecordingDriver::Call{"destroyed", shown, 0, true}));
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

}  // namespace
