// A worker's requests and the UI thread's input, run hard against each other: the gate must keep
// every request whole (no input or posted message between its sends), every send answered in
// order, and nothing deadlocked. Under ThreadSanitizer the unguarded counter below shows any
// overlap as a race.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/driver/input.h"
#include "platform/null/nulldriver.h"
#include "tests/pm/support/recorder.h"
#include "tests/pm/support/threads.h"

namespace {

constexpr ULONG UM_REQUEST = WM_USER + 1;
constexpr ULONG UM_SEND = WM_USER + 2;
constexpr ULONG UM_POSTED = WM_USER + 3;
constexpr ULONG UM_DONE = WM_USER + 4;

constexpr int kRequests = 150;
constexpr int kSendsPerRequest = 10;
constexpr int kInputs = 1500;

// Touched by request handlers, by the UI handlers of their sends and by input, with no lock of
// its own: only the gate orders them.
int gShared = 0;
bool gInRequest = false;
ULONG gNextSend = 0;
int gOverlaps = 0;
int gOutOfOrder = 0;
int gPosted = 0;
HWND gUi = 0;

MRESULT UiProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case UM_SEND:
      if (LONGFROMMP(mp1) != gNextSend) ++gOutOfOrder;
      gNextSend = LONGFROMMP(mp1) + 1;
      ++gShared;
      return MRFROMLONG(LONGFROMMP(mp1) + 1);
    case UM_POSTED:
      if (gInRequest) ++gOverlaps;
      ++gPosted;
      return nullptr;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

MRESULT WorkerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != UM_REQUEST) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  gInRequest = true;
  ULONG first = LONGFROMMP(mp1) * kSendsPerRequest;
  for (ULONG i = 0; i < kSendsPerRequest; ++i) {
    ++gShared;
    ULONG answer = LONGFROMMR(WinSendMsg(gUi, UM_SEND, MPFROMLONG(first + i), nullptr));
    if (answer != first + i + 1) ++gOutOfOrder;
    if (i == 0) WinPostMsg(gUi, UM_POSTED, nullptr, nullptr);
  }
  gInRequest = false;
  if (LONGFROMMP(mp1) + 1 == kRequests) WinPostMsg(gUi, UM_DONE, nullptr, nullptr);
  return nullptr;
}

TEST(GateStress, WorkerSendsAndUiInputNeverOverlap) {
  pm::InstallNullDriver();
  HAB hab = WinInitialize(0);
  WinCreateMsgQueue(hab, 0);
  WinRegisterClass(hab, "Ui", UiProc, 0, 0);
  gUi =
      WinCreateWindow(HWND_OBJECT, "Ui", nullptr, 0, 0, 0, 0, 0, 0, HWND_TOP, 1, nullptr, nullptr);
  HWND worker = 0;
  testing_pm::QueueThread thread([&](HAB h) {
    WinRegisterClass(h, "Worker", WorkerProc, 0, 0);
    worker = WinCreateWindow(HWND_OBJECT, "Worker", nullptr, 0, 0, 0, 0, 0, 0, HWND_TOP, 2, nullptr,
                             nullptr);
  });
  for (int r = 0; r < kRequests; ++r)
    WinPostMsg(worker, UM_REQUEST, MPFROMLONG(r), nullptr);

  std::atomic<int> inputsRun{0};
  int overlapsSeenByInput = 0;
  std::thread user([&] {
    for (int i = 0; i < kInputs; ++i) {
      pm::PostInput([&] {
        if (gInRequest) ++overlapsSeenByInput;
        ++gShared;
        if (++inputsRun == kInputs) WinPostMsg(gUi, UM_DONE, nullptr, nullptr);
      });
      if (i % 100 == 0) std::this_thread::yield();
    }
  });

  int done = 0;
  QMSG qmsg;
  while (done < 2 && WinGetMsg(hab, &qmsg, 0, 0, 0)) {
    if (qmsg.msg == UM_DONE) ++done;
    WinDispatchMsg(hab, &qmsg);
  }
  user.join();
  thread.stop();

  EXPECT_EQ(gOutOfOrder, 0);
  EXPECT_EQ(gNextSend, static_cast<ULONG>(kRequests * kSendsPerRequest));
  EXPECT_EQ(gOverlaps, 0);
  EXPECT_EQ(overlapsSeenByInput, 0);
  EXPECT_EQ(gPosted, kRequests);
  EXPECT_EQ(inputsRun.load(), kInputs);
  EXPECT_EQ(gShared, 2 * kRequests * kSendsPerRequest + kInputs);
}

}  // namespace
