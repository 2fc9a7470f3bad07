// Send and post as message sequences: who got what, in what order, sent or posted.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/driver/input.h"
#include "platform/null/nulldriver.h"
#include "platform/pm/message/modalloop.h"
#include "platform/pm/system/system.h"
#include "tests/pm/support/recorder.h"
#include "tests/pm/support/recordingfixture.h"
#include "tests/pm/support/threads.h"

using testing::ElementsAre;
using testing_pm::Delivery;
using testing_pm::QueueThread;
using testing_pm::Recorder;

namespace {

constexpr ULONG UM_A = WM_USER + 1;
constexpr ULONG UM_B = WM_USER + 2;
constexpr ULONG UM_C = WM_USER + 3;
constexpr ULONG UM_SEND = WM_USER + 10;

using Messaging = testing_pm::RecordingTest;

// Narrows the recording to the messages these tests send plus WM_PAINT and WM_QUIT, so that
// whatever else a window receives, such as on creation, does not enter the comparison.
std::vector<Delivery> Users(const Recorder& rec) {
  return rec.deliveries({UM_A, UM_B, UM_C, UM_SEND, WM_PAINT, WM_QUIT});
}

// The post is made first but recorded second: WinSendMsg runs the handler before it returns (21 *
// 2 = 42), while UM_B stays queued until Drain runs the loop.
TEST_F(Messaging, SameThreadSendIsADirectCallWhilePostsWaitForTheLoop) {
  HWND a = rec.create("a");
  rec.onMessage(a, UM_A, [](MPARAM mp1, MPARAM) { return MRFROMLONG(LONGFROMMP(mp1) * 2); });
  EXPECT_TRUE(WinPostMsg(a, UM_B, MPFROMLONG(1), nullptr));
  EXPECT_EQ(LONGFROMMR(WinSendMsg(a, UM_A, MPFROMLONG(21), nullptr)), 42u);
  EXPECT_THAT(Users(rec), ElementsAre(Delivery{"a", UM_A, 21, "sent"}));
  testing_pm::Drain(hab);
  EXPECT_THAT(Users(rec),
              ElementsAre(Delivery{"a", UM_A, 21, "sent"}, Delivery{"a", UM_B, 1, "posted"}));
}

TEST_F(Messaging, LoopServesSendsThenPostedMessagesInOrderThenPaints) {
  HWND a = rec.create("a", HWND_DESKTOP, WS_VISIBLE);
  testing_pm::Drain(hab);  // its first paint
  rec.clear();
  WinPostMsg(a, UM_A, MPFROMLONG(1), nullptr);
  // Invalidated between the two posts on purpose: the paint must still come after UM_B, since it
  // is served only when no posted message is left.
  WinInvalidateRect(a, nullptr, FALSE);
  WinPostMsg(a, UM_B, MPFROMLONG(2), nullptr);
  QueueThread other([&](HAB) {});
  std::thread sender([&] {
    HAB h = WinInitialize(0);
    WinSendMsg(a, UM_SEND, MPFROMLONG(3), nullptr);
    WinTerminate(h);
  });
  // Everything has to be pending before the loop starts, or the order seen would depend on how
  // fast the sender thread is.
  ASSERT_TRUE(testing_pm::WaitUntil([&] { return testing_pm::PendingSends(hmq) == 1; }));
  // Must come before the join: the sender stays blocked in WinSendMsg until this thread serves it.
  testing_pm::Drain(hab);
  sender.join();
  other.stop();
  EXPECT_THAT(
      Users(rec),
      ElementsAre(Delivery{"a", UM_SEND, 3, "sent across"}, Delivery{"a", UM_A, 1, "posted"},
                  Delivery{"a", UM_B, 2, "posted"}, Delivery{"a", WM_PAINT, 0, "posted"}));
}

TEST_F(Messaging, CrossThreadSendIsServedOnlyBetweenHandlers) {
  HWND a = rec.create("a");
  std::atomic<bool> go{false};
  std::thread sender([&] {
    HAB h = WinInitialize(0);
    WinCreateMsgQueue(h, 0);
    // Holds the send back until the UM_A handler is running, so that it cannot be served before
    // UM_A.
    testing_pm::WaitUntil([&] { return go.load(); });
    WinSendMsg(a, UM_SEND, nullptr, nullptr);
    WinTerminate(h);
  });
  rec.onMessage(a, UM_A, [&](MPARAM, MPARAM) {
    go = true;
    // The send arrives while this handler runs and must wait for its end.
    EXPECT_TRUE(testing_pm::WaitUntil([&] { return testing_pm::PendingSends(hmq) == 1; }));
    // Queued behind UM_B, which was posted before the loop began, so the loop still delivers UM_B
    // before it ends.
    WinPostMsg(a, WM_QUIT, nullptr, nullptr);
    return MRESULT{};
  });
  WinPostMsg(a, UM_A, nullptr, nullptr);
  WinPostMsg(a, UM_B, nullptr, nullptr);
  testing_pm::RunLoop(hab);
  sender.join();
  EXPECT_THAT(
      rec.deliveries({UM_A, UM_B, UM_SEND}),
      ElementsAre(Delivery{"a", UM_A, 0, "posted"}, Delivery{"a", UM_SEND, 0, "sent across"},
                  Delivery{"a", UM_B, 0, "posted"}));
}

// The number grows by one with each hop: the third thread sends 1 to b, b sends 2 to a, a sends 3
// to b, b sends 4 to a, a sends 5 to b. There the chain stops, and 5 * 10 = 50 is handed back
// through every waiting sender.
TEST_F(Messaging, ThreadsSendingToEachOtherDoNotDeadlock) {
  HWND a = rec.create("a");
  HWND b = 0;
  QueueThread worker([&](HAB) { b = rec.create("b"); });
  // a -> b -> a -> b: each waiting sender serves the send that comes back to it.
  rec.onMessage(a, UM_A, [&](MPARAM mp1, MPARAM) {
    return WinSendMsg(b, UM_B, MPFROMLONG(LONGFROMMP(mp1) + 1), nullptr);
  });
  rec.onMessage(b, UM_B, [&](MPARAM mp1, MPARAM) {
    ULONG n = LONGFROMMP(mp1);
    // Ends the recursion. Window b sees only odd numbers here, so 3 goes on and 5 is the first to
    // stop.
    if (n >= 4) return MRFROMLONG(n * 10);
    return WinSendMsg(a, UM_A, MPFROMLONG(n + 1), nullptr);
  });
  ULONG result = 0;
  std::thread third([&] {
    HAB h = WinInitialize(0);
    WinCreateMsgQueue(h, 0);
    result = LONGFROMMR(WinSendMsg(b, UM_B, MPFROMLONG(1), nullptr));
    WinTerminate(h);
    // Posted only once the answer is in, because this test's thread has to keep serving window a
    // until the whole chain has unwound.
    WinPostMsg(a, WM_QUIT, nullptr, nullptr);
  });
  testing_pm::RunLoop(hab);
  third.join();
  worker.stop();
  EXPECT_EQ(result, 50u);
  EXPECT_THAT(
      rec.deliveries({UM_A, UM_B}),
      ElementsAre(Delivery{"b", UM_B, 1, "sent across"}, Delivery{"a", UM_A, 2, "sent across"},
                  Delivery{"b", UM_B, 3, "sent across"}, Delivery{"a", UM_A, 4, "sent across"},
                  Delivery{"b", UM_B, 5, "sent across"}));
}

// What disappears while a send to it is still waiting: the window alone, its thread's message
// queue, or the thread itself.
enum class Going { kWindow, kQueue, kThread };

struct GoneCase {
  const char* name;
  Going what;
};

class SendToTargetThatGoes : public Messaging, public testing::WithParamInterface<GoneCase> {};

// The target's thread is kept busy in UM_A while this thread sends UM_SEND. Once that send is
// pending, the handler takes the target away, and the sender must be released with zero and
// without the UM_SEND handler ever having run.
TEST_P(SendToTargetThatGoes, ReturnsZeroToTheWaitingSender) {
  HWND target = 0;
  HAB workerHab = 0;
  std::atomic<bool> proceed{false};
  std::atomic<bool> gone{false};
  QueueThread worker([&](HAB h) {
    workerHab = h;
    target = rec.create("t");
  });
  std::atomic<bool> busy{false};
  rec.onMessage(target, UM_A, [&](MPARAM, MPARAM) {
    busy = true;
    // Busy in a handler while the send to it waits; then the target goes away.
    EXPECT_TRUE(testing_pm::WaitUntil([&] { return proceed.load(); }));
    // Set before the switch because DosExit does not return; the thread case never reaches the end
    // of this handler.
    gone = true;
    switch (GetParam().what) {
      case Going::kWindow:
        WinDestroyWindow(target);
        break;
      case Going::kQueue:
        WinDestroyMsgQueue(worker.queue());
        break;
      case Going::kThread:
        DosExit(EXIT_THREAD, 0);
    }
    return MRESULT{};
  });
  // A non-zero answer, so that a send which was served after all could not be mistaken for the
  // zero of one that was abandoned.
  rec.onMessage(target, UM_SEND, [](MPARAM, MPARAM) { return MRFROMLONG(7); });
  WinPostMsg(target, UM_A, nullptr, nullptr);
  ASSERT_TRUE(testing_pm::WaitUntil([&] { return busy.load(); }));
  // A thread of its own does the watching, since this one is about to block in WinSendMsg and
  // could not let the handler proceed.
  std::thread waiter([&] {
    EXPECT_TRUE(
        testing_pm::WaitUntil([&] { return testing_pm::PendingSends(worker.queue()) == 1; }));
    proceed = true;
  });
  MRESULT result = WinSendMsg(target, UM_SEND, nullptr, nullptr);
  waiter.join();
  EXPECT_TRUE(gone);
  EXPECT_EQ(result, nullptr);
  EXPECT_THAT(rec.deliveries({UM_SEND}), testing::IsEmpty());
  worker.stop();
}

// The last argument names each case after its target, as in
// Gone/SendToTargetThatGoes.ReturnsZeroToTheWaitingSender/Queue.
INSTANTIATE_TEST_SUITE_P(Gone, SendToTargetThatGoes,
                         testing::Values(GoneCase{"Window", Going::kWindow},
                                         GoneCase{"Queue", Going::kQueue},
                                         GoneCase{"Thread", Going::kThread}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Messaging, WmQuitEndsGetMsgAndCloseDefaultPostsIt) {
  HWND a = rec.create("a");
  WinPostMsg(a, UM_A, nullptr, nullptr);
  WinPostMsg(a, WM_CLOSE, nullptr, nullptr);
  WinPostMsg(a, UM_B, nullptr, nullptr);
  QMSG qmsg{};
  int dispatched = 0;
  while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) {
    WinDispatchMsg(hab, &qmsg);
    ++dispatched;
  }
  EXPECT_EQ(qmsg.msg, WM_QUIT);
  EXPECT_EQ(dispatched, 3);  // the WM_QUIT came behind UM_B, which was already queued
  // The WM_QUIT that ended the loop was taken off the queue, and nothing else is left behind it.
  EXPECT_FALSE(WinPeekMsg(hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE));
}

TEST_F(Messaging, ModalLoopServesAnotherThreadsSendsAndHandsOnWmQuit) {
  HWND a = rec.create("a");
  // Needs no atomic: window a belongs to this thread, so both the handler that sets it and the
  // modal loop's condition that reads it run here.
  bool done = false;
  rec.onMessage(a, UM_SEND, [&](MPARAM, MPARAM) {
    done = true;
    return MRFROMLONG(5);
  });
  ULONG answer = 0;
  std::atomic<bool> inModalLoop{false};
  std::thread sender([&] {
    HAB h = WinInitialize(0);
    testing_pm::WaitUntil([&] { return inModalLoop.load(); });
    answer = LONGFROMMR(WinSendMsg(a, UM_SEND, nullptr, nullptr));
    WinTerminate(h);
  });
  rec.onMessage(a, UM_A, [&](MPARAM, MPARAM) {
    inModalLoop = true;
    // True means the condition was met: the other thread's send, served inside the modal loop, set
    // done.
    EXPECT_TRUE(pm::RunModalLoop(hab, [&] { return done; }));
    WinPostMsg(NULLHANDLE, WM_QUIT, nullptr, nullptr);
    // This condition never holds, so only WM_QUIT can end the loop. It then returns false and
    // posts the message again for the outer loop, which would otherwise not end.
    EXPECT_FALSE(pm::RunModalLoop(hab, [] { return false; }));
    return MRESULT{};
  });
  WinPostMsg(a, UM_A, nullptr, nullptr);
  testing_pm::RunLoop(hab);  // ends on the WM_QUIT the inner loop posted again
  sender.join();
  EXPECT_EQ(answer, 5u);
}

TEST_F(Messaging, GateDefersPostedMessagesAndInputWhileAnotherThreadsRequestRuns) {
  HWND ui = rec.create("ui");
  HWND request = 0;
  QueueThread worker([&](HAB) { request = rec.create("worker"); });
  rec.onMessage(request, UM_A, [&](MPARAM, MPARAM) {
    WinSendMsg(ui, UM_SEND, MPFROMLONG(1), nullptr);
    WinPostMsg(ui, UM_B, nullptr, nullptr);
    // Runs on the UI thread although the worker posts it, which is why UM_C is recorded as "sent"
    // and not "sent across".
    pm::PostInput([&] { WinSendMsg(ui, UM_C, nullptr, nullptr); });
    // Between two sends of one request the UI thread goes back to waiting and runs neither.
    EXPECT_TRUE(testing_pm::WaitUntil([&] { return testing_pm::WaitingForMessages(hmq); }));
    WinSendMsg(ui, UM_SEND, MPFROMLONG(2), nullptr);
    return MRESULT{};
  });
  // UM_C is the last delivery expected, so it is the one that ends the loop.
  rec.onMessage(ui, UM_C, [&](MPARAM, MPARAM) {
    WinPostMsg(ui, WM_QUIT, nullptr, nullptr);
    return MRESULT{};
  });
  WinPostMsg(request, UM_A, nullptr, nullptr);
  testing_pm::RunLoop(hab);
  worker.stop();
  EXPECT_THAT(
      rec.deliveries({UM_A, UM_B, UM_C, UM_SEND}),
      ElementsAre(Delivery{"worker", UM_A, 0, "posted"}, Delivery{"ui", UM_SEND, 1, "sent across"},
                  Delivery{"ui", UM_SEND, 2, "sent across"}, Delivery{"ui", UM_B, 0, "posted"},
                  Delivery{"ui", UM_C, 0, "sent"}));
}

TEST_F(Messaging, WaitsOfTheControlProgramServeSendsOnAQueueThread) {
  HWND a = rec.create("a");
  rec.onMessage(a, UM_SEND, [](MPARAM mp1, MPARAM) { return mp1; });
  HEV event = 0;
  DosCreateEventSem(nullptr, &event, 0, FALSE);
  // Static because the thread function is a lambda without captures, as a plain function pointer
  // requires. The values are assigned anew below, since statics outlive a single run of the test.
  static HWND target;
  static HEV posted;
  static ULONG answers;
  target = a;
  posted = event;
  answers = 0;
  TID tid = 0;
  DosCreateThread(
      &tid,
      [](ULONG) {
        answers += LONGFROMMR(WinSendMsg(target, UM_SEND, MPFROMLONG(1), nullptr));
        DosPostEventSem(posted);
        answers += LONGFROMMR(WinSendMsg(target, UM_SEND, MPFROMLONG(2), nullptr));
      },
      0, CREATE_READY, 8192);
  // The event is posted only after the first send has been answered, so this wait must serve that
  // send or run into its timeout of 10000 ms.
  EXPECT_EQ(WinWaitEventSem(event, 10000), NO_ERROR);
  // The thread cannot end before its second send is answered, so waiting for it without serving
  // sends would never finish. The answers 1 and 2 then add up to 3.
  EXPECT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
  EXPECT_EQ(answers, 3u);
  DosCloseEventSem(event);
}

TEST_F(Messaging, InputRunsBetweenHandlersNeverInsideOne) {
  HWND a = rec.create("a");
  rec.onMessage(a, UM_A, [&](MPARAM, MPARAM) {
    pm::PostInput([&] { WinSendMsg(a, UM_C, nullptr, nullptr); });
    // A nested send while input is already waiting: it must go straight to the handler without
    // letting the input in.
    WinSendMsg(a, UM_B, nullptr, nullptr);
    WinPostMsg(a, WM_QUIT, nullptr, nullptr);
    return MRESULT{};
  });
  WinPostMsg(a, UM_A, nullptr, nullptr);
  testing_pm::RunLoop(hab);
  EXPECT_THAT(rec.deliveries({UM_A, UM_B, UM_C}),
              ElementsAre(Delivery{"a", UM_A, 0, "posted"}, Delivery{"a", UM_B, 0, "sent"}));
  testing_pm::Drain(hab);  // the input behind WM_QUIT
  EXPECT_EQ(rec.deliveries({UM_C}).size(), 1u);
}

TEST_F(Messaging, HandlesThatAreNotWindowsGetZero) {
  HWND a = rec.create("a");
  HWND dead = rec.create("dead");
  WinDestroyWindow(dead);
  // In order: zero, a destroyed window, a message queue, an anchor block, a made-up number and the
  // desktop's constant. Each call below has to refuse all of them.
  for (HWND bad : {HWND{0}, dead, HWND{hmq}, HWND{hab}, HWND{0x12345678}, HWND_DESKTOP}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(WinSendMsg(bad, UM_A, nullptr, nullptr), nullptr);
    // Zero is left out because WinPostMsg takes it to mean the calling thread's own queue, as the
    // modal loop test above uses it.
    if (bad) {
      EXPECT_FALSE(WinPostMsg(bad, UM_A, nullptr, nullptr));
    }
    EXPECT_FALSE(WinIsWindow(hab, bad));
    EXPECT_FALSE(WinDestroyWindow(bad));
    EXPECT_FALSE(WinSetWindowPos(bad, 0, 0, 0, 10, 10, SWP_SIZE));
    EXPECT_FALSE(WinSetWindowText(bad, "x"));
    char text[8] = "keep";
    EXPECT_EQ(WinQueryWindowText(bad, sizeof text, text), 0);
    EXPECT_EQ(WinSubclassWindow(bad, Recorder::Proc), nullptr);
    EXPECT_EQ(WinQueryWindowULong(bad, QWL_USER), 0u);
    EXPECT_FALSE(WinShowWindow(bad, TRUE));
    EXPECT_EQ(WinBeginPaint(bad, 0, nullptr), 0u);
  }
  EXPECT_TRUE(WinIsWindow(hab, a));
  QMSG qmsg{};
  // An unknown anchor block must fail at once; waiting for a message here would hang the test.
  EXPECT_FALSE(WinGetMsg(0x12345678, &qmsg, 0, 0, 0));
  EXPECT_EQ(WinDispatchMsg(hab, nullptr), nullptr);
}

// A thread waiting for its answer first spins without the lock; a wake-up that comes after the
// spin has given up, while the thread is taking the lock back, must still count, or the thread
// would sleep through it.
TEST(WakeSpin, AWakeUpWhileTheLockIsTakenBackIsNotLost) {
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "no spinning on one core";
  pm::MessageQueue queue;
  // Counts the attempts in which the wake-up really fell into the gap. The timing cannot be
  // forced, so the loop tries up to 200 times and stops after five hits.
  int late = 0;
  for (int attempt = 0; attempt < 200 && late < 5; ++attempt) {
    bool spinnerBack = false;  // these two under the window system's lock
    bool wokenLate = false;
    std::atomic<bool> wakerStarted{false};
    // Taken before the waker starts, so that the waker can get the lock only when SpinForWake lets
    // go of it or after the unlock below.
    pm::Lock lock(pm::Sys().mutex);
    std::thread waker([&] {
      wakerStarted = true;
      pm::Lock held(pm::Sys().mutex);  // taken while the spinner is without it, or after
      // The spinner already has the lock again, so this attempt missed the gap and does not count.
      if (spinnerBack) return;
      // Sleeps with the lock held: the spinner gives up and then blocks on taking the lock back,
      // so the wake-up below arrives exactly in between.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the spin gives up meanwhile
      pm::Sys().wakeQueue(queue);
      wokenLate = true;
    });
    // The waker is to be waiting for the lock already: a thread starting takes longer than the
    // spin, in sanitizer builds above all.
    while (!wakerStarted)
      std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool woken = pm::SpinForWake(lock, queue);
    spinnerBack = true;
    // Read while the lock is still held, which is what guards both flags.
    const bool wasLate = wokenLate;
    // Released before the join, since a waker still waiting for the lock could otherwise never
    // finish.
    lock.unlock();
    waker.join();
    if (!wasLate) continue;
    ++late;
    EXPECT_TRUE(woken) << "attempt " << attempt;
  }
  // Without a single hit the check in the loop would never have run, and the test would pass
  // without having tested anything.
  EXPECT_GT(late, 0) << "the wake-up never came while the lock was being taken back";
}

}  // namespace
