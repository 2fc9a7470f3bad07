// Threads and event semaphores of the control program, on their own (no window system).

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "platform/os/dosproc.h"

namespace {

// Thread routines are plain function pointers, so their lambdas cannot capture; they reach shared
// state through globals such as this one or through static locals.
std::atomic<int> gSteps{0};

TEST(DosThread, WaitReturnsOnceTheThreadHasEndedAndExitThreadRunsNothingFurther) {
  gSteps = 0;
  TID tid = 0;
  ASSERT_EQ(DosCreateThread(
                &tid,
                [](ULONG param) {
                  gSteps += static_cast<int>(param);
                  DosExit(EXIT_THREAD, 0);
                  gSteps += 100;  // never reached
                },
                5, CREATE_READY, 8192),
            NO_ERROR);
  EXPECT_NE(tid, 0u);
  EXPECT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
  // The parameter 5 was added once and the 100 never, so DosExit ended the thread at that point.
  // The wait before it makes the value final.
  EXPECT_EQ(gSteps.load(), 5);
  // Waited for once, the thread is gone.
  EXPECT_EQ(DosWaitThread(&tid, DCWW_WAIT), ERROR_INVALID_THREADID);
}

TEST(DosThread, NoWaitTellsARunningThreadFromAnEndedOne) {
  static HEV release;
  DosCreateEventSem(nullptr, &release, 0, FALSE);
  TID tid = 0;
  DosCreateThread(
      &tid, [](ULONG) { DosWaitEventSem(release, SEM_INDEFINITE_WAIT); }, 0, CREATE_READY, 8192);
  // The thread cannot have ended, because nothing has posted the semaphore yet. This holds even if
  // it has not started to run, so no delay is needed.
  EXPECT_EQ(DosWaitThread(&tid, DCWW_NOWAIT), ERROR_THREAD_NOT_TERMINATED);
  DosPostEventSem(release);
  EXPECT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
}

// The id 4242 is assumed not to belong to a thread of this process.
TEST(DosThread, BadArgumentsAreRefused) {
  TID tid = 0;
  EXPECT_EQ(DosCreateThread(
                nullptr, [](ULONG) {}, 0, CREATE_READY, 0),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosCreateThread(&tid, nullptr, 0, CREATE_READY, 0), ERROR_INVALID_PARAMETER);
  TID unknown = 4242;
  EXPECT_EQ(DosWaitThread(&unknown, DCWW_WAIT), ERROR_INVALID_THREADID);
  EXPECT_EQ(DosWaitThread(nullptr, DCWW_WAIT), ERROR_INVALID_PARAMETER);
}

TEST(DosEventSem, PostResetAndWaitFollowThePostCount) {
  HEV hev = 0;
  ASSERT_EQ(DosCreateEventSem(nullptr, &hev, 0, FALSE), NO_ERROR);
  EXPECT_EQ(DosWaitEventSem(hev, SEM_IMMEDIATE_RETURN), ERROR_TIMEOUT);
  EXPECT_EQ(DosPostEventSem(hev), NO_ERROR);
  // Posting again is reported with a code of its own, yet it still counts: the reset below returns
  // 2.
  EXPECT_EQ(DosPostEventSem(hev), ERROR_ALREADY_POSTED);
  EXPECT_EQ(DosWaitEventSem(hev, 0), NO_ERROR);
  EXPECT_EQ(DosWaitEventSem(hev, SEM_INDEFINITE_WAIT), NO_ERROR);  // stays posted
  ULONG count = 0;
  EXPECT_EQ(DosResetEventSem(hev, &count), NO_ERROR);
  EXPECT_EQ(count, 2u);
  // The count is written in this case too, as 0, and does not keep the 2 from before.
  EXPECT_EQ(DosResetEventSem(hev, &count), ERROR_ALREADY_RESET);
  EXPECT_EQ(count, 0u);
  // After the reset a wait blocks again, here until its short limit runs out.
  EXPECT_EQ(DosWaitEventSem(hev, 20), ERROR_TIMEOUT);
  EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
}

TEST(DosEventSem, WaiterWakesWhenAnotherThreadPosts) {
  static HEV hev;
  DosCreateEventSem(nullptr, &hev, 0, FALSE);
  TID tid = 0;
  DosCreateThread(
      &tid, [](ULONG) { DosPostEventSem(hev); }, 0, CREATE_READY, 8192);
  // It does not matter whether the post comes before or after this wait begins, since the
  // semaphore stays posted. The limit turns a lost wake-up into a failure instead of a hang.
  EXPECT_EQ(DosWaitEventSem(hev, 10000), NO_ERROR);
  // The thread is waited for before the close, so it has finished using the semaphore.
  DosWaitThread(&tid, DCWW_WAIT);
  EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
}

TEST(DosEventSem, ClosedAndForeignHandlesAreInvalid) {
  HEV hev = 0;
  // Created in the posted state, so a wait that still honoured the closed handle would succeed at
  // once and be noticed.
  DosCreateEventSem(nullptr, &hev, 0, TRUE);
  DosCloseEventSem(hev);
  for (HEV bad : {hev, HEV{0}, HEV{0x80000101u}}) {
    EXPECT_EQ(DosPostEventSem(bad), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosWaitEventSem(bad, 0), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosResetEventSem(bad, nullptr), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosCloseEventSem(bad), ERROR_INVALID_HANDLE);
  }
  HEV named = 0;
  EXPECT_EQ(DosCreateEventSem("\\SEM32\\ONE", &named, 0, FALSE), NO_ERROR);
  HEV again = 0;
  // The first semaphore of this name is still open, which is what makes the second a duplicate.
  EXPECT_EQ(DosCreateEventSem("\\SEM32\\ONE", &again, 0, FALSE), ERROR_DUPLICATE_NAME);
}

TEST(DosBeep, FrequencyOutsideTheSpeakersRangeIsRefused) {
  // 60 is accepted and 10 is too low; the exact limit between them is not tested.
  EXPECT_EQ(DosBeep(60, 100), NO_ERROR);
  EXPECT_EQ(DosBeep(10, 100), ERROR_INVALID_FUNCTION);
}

}  // namespace
