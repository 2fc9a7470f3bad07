// The test automation drives a small program the way a user would, on the null driver.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <csignal>
#include <cstdio>

#include "platform/driver/input.h"
#include "platform/null/automation.h"
#include "platform/null/nulldriver.h"
#include "platform/null/user.h"
#include "platform/null/windowfinder.h"
#include "platform/os/dosproc.h"
#include "platform/pm/resource.h"
#include "platform/pm/system/initerror.h"

using namespace pm::automation;
using testing::ElementsAre;

namespace {

// A small program with one frame and client runs on the UI thread while a script plays its user
// with menu choices, keys, resizing and clicks. The client appends a line to gHeard for each
// message it handles, so the order of that list shows what the actions led to. Scripts start with
// Settle or wait for a condition, because the frame exists only once the program has got that far.
// Closing the frame ends the message loop and lets Program return its exit code. Further tests
// cover work sent from other threads, a refused connection, and SIGTERM with the exit list.
constexpr USHORT IDM_FILE = 1000;
constexpr USHORT IDM_RENAME = 1100;
constexpr USHORT IDM_LOCKED = 1200;
constexpr USHORT IDM_CLEAR = 2500;

// Both items start enabled; the client disables Locked only when the File menu opens, so a choice
// that skipped the opening step would wrongly succeed.
const MenuItemDef kFile[] = {{IDM_RENAME, MIS_TEXT, 0, "~Rename", nullptr, 0},
                             {IDM_LOCKED, MIS_TEXT, 0, "~Locked", nullptr, 0}};
const MenuItemDef kBar[] = {{IDM_FILE, MIS_TEXT | MIS_SUBMENU, 0, "~File", kFile, 2}};
const MenuDef kMenus[] = {{1, kBar, 1}};
// IDM_CLEAR is in no menu, so its command can come only from the Delete key through this table.
const AccelDef kAccels[] = {{AF_VIRTUALKEY, VK_DELETE, IDM_CLEAR}};
const AccelTableDef kAccelTables[] = {{1, kAccels, 1}};
// The menu and the accelerator table both have id 1, the resource id that Program gives
// WinCreateStdWindow; each count must match its array.
const ResourceSet kResources = {nullptr, 0, nullptr, 0, kMenus,  1, kAccelTables, 1,
                                nullptr, 0, nullptr, 0, nullptr, 0, nullptr,      0};

// What the program's client heard, in order; written on the UI thread, read after it ends or
// after the program has settled.
std::vector<std::string> gHeard;
// Set on the UI thread and polled by the script, hence atomic, unlike gHeard.
std::atomic<bool> gClosed{false};
HWND gFrame = 0;

MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITMENU:
      if (SHORT1FROMMP(mp1) == IDM_FILE) {
        // The first pair names the item, the second gives mask and value: only the disabled bit
        // changes, and it is set.
        WinSendMsg(HWNDFROMMP(mp2), MM_SETITEMATTR, MPFROM2SHORT(IDM_LOCKED, TRUE),
                   MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
      }
      gHeard.push_back("initmenu " + std::to_string(SHORT1FROMMP(mp1)));
      return nullptr;
    case WM_COMMAND:
      gHeard.push_back("command " + std::to_string(SHORT1FROMMP(mp1)));
      if (SHORT1FROMMP(mp1) == IDM_RENAME) WinSetWindowText(gFrame, "Renamed");
      return nullptr;
    case WM_SIZE:
      gHeard.push_back("size " + std::to_string(SHORT1FROMMP(mp2)) + "x" +
                       std::to_string(SHORT2FROMMP(mp2)));
      return nullptr;
    case WM_BUTTON2DOWN:
      gHeard.push_back("button2 " + std::to_string(SHORT1FROMMP(mp1)) + "," +
                       std::to_string(SHORT2FROMMP(mp1)));
      return nullptr;
    case WM_CLOSE:
      gHeard.push_back("close");
      gClosed = true;
      // The default handling ends the message loop, so it must still run after the close is
      // recorded.
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    case WM_SAVEAPPLICATION:
      gHeard.push_back("save");
      return nullptr;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

int Program() {
  WinSetResources(&kResources);
  HAB hab = WinInitialize(0);
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  WinRegisterClass(hab, "Client", ClientProc, CS_SIZEREDRAW, 0);
  ULONG flags = FCF_STANDARD;
  HWND client = 0;
  gFrame =
      WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "Client", "Program", WS_VISIBLE, 0, 1, &client);
  // The frame was created hidden at a default size, and this call sizes and shows it, so the
  // client hears two sizes before the user does anything.
  WinSetWindowPos(gFrame, HWND_TOP, 0, 0, 400, 300, SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  QMSG qmsg;
  while (WinGetMsg(hab, &qmsg, 0, 0, 0))
    WinDispatchMsg(hab, &qmsg);
  WinDestroyWindow(gFrame);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  // An unusual value, so the test can tell that RunProgram hands back the program's own result.
  return 7;
}

// Looks the frame up by class and visibility rather than reading gFrame, as a user sees only what
// is on screen. Call it once the frame is shown.
HWND MainFrame() {
  WindowQuery query;
  query.className = WC_FRAME;
  query.visibleOnly = true;
  return FindWindow(query);
}

class Automation : public testing::Test {
 protected:
  void SetUp() override {
    driver = &pm::InstallNullDriver();
    // The list is global, so entries from an earlier test would otherwise break the exact
    // comparison.
    gHeard.clear();
  }
  pm::NullDriver* driver = nullptr;
};

TEST_F(Automation, ScenarioReadsLikeTheUsersActions) {
  int result = RunProgram(Program, [] {
    Settle();
    User user;
    HWND frame = MainFrame();
    EXPECT_EQ(TextOf(frame), "Program");
    EXPECT_TRUE(Inspect(frame).visible);
    EXPECT_EQ(ActiveWindow(), frame);

    EXPECT_TRUE(user.chooseMenuItem(frame, IDM_RENAME));
    EXPECT_EQ(TextOf(frame), "Renamed");
    EXPECT_FALSE(user.chooseMenuItem(frame, IDM_LOCKED));  // the client disabled it on opening
    user.pressKey(VK_DELETE);
    user.resize(frame, 500, 400);
    WindowInfo info = Inspect(frame);
    EXPECT_EQ(info.cx, 500);
    EXPECT_EQ(info.cy, 400);
    HWND client = WinWindowFromID(frame, FID_CLIENT);
    user.rightClick(client, 12, 34);
    user.clickCloseButton(frame);
  });
  EXPECT_EQ(result, 7);
  // Frame borders, title and menu take 8 by 48 from the client: 400x300 gives 392x252 and 500x400
  // gives 492x352. Each menu choice opens the bar (32773, FID_MENU) and then File (1000). The
  // second choice yields no command because Locked is disabled, and command 2500 has no initmenu
  // before it because it came from the accelerator.
  EXPECT_THAT(gHeard, ElementsAre("size 632x432", "size 392x252", "initmenu 32773", "initmenu 1000",
                                  "command 1100", "initmenu 32773", "initmenu 1000", "command 2500",
                                  "size 492x352", "button2 12,34", "close", "save"));
}

TEST_F(Automation, SettleWaitsForAnotherThreadsWorkOnTheUiThread) {
  static std::atomic<int> answered{0};
  answered = 0;
  RunProgram(Program, [] {
    Settle();
    HWND client = WinWindowFromID(MainFrame(), FID_CLIENT);
    // Static, because a lambda passed as a thread function cannot capture.
    static HWND target;
    target = client;
    TID tid = 0;
    DosCreateThread(
        &tid,
        [](ULONG) {
          HAB hab = WinInitialize(0);
          // The thread needs its own message queue to send messages to a window of another thread.
          WinCreateMsgQueue(hab, 0);
          for (int i = 0; i < 50; ++i) {
            // WinSendMsg returns only after the UI thread has handled the message, so answered
            // counts finished round trips. Settle must outlast all 50, not just the first gap
            // between two of them.
            WinSendMsg(target, WM_COMMAND, MPFROMSHORT(9000), nullptr);
            ++answered;
          }
          WinTerminate(hab);
        },
        0, CREATE_READY, 8192);
    Settle();
    EXPECT_EQ(answered.load(), 50);
    DosWaitThread(&tid, DCWW_WAIT);
    User().clickCloseButton(MainFrame());
  });
}

TEST_F(Automation, FailedConnectionMakesWinInitializeFailWithAReason) {
  driver->refuseConnection("cannot open display :9");
  EXPECT_EQ(WinInitialize(0), 0u);
  EXPECT_EQ(pm::LastInitError(), "cannot open display :9");
  EXPECT_EQ(DosBeep(60, 100), NO_ERROR);  // the only signal then, and still the driver's
  ASSERT_EQ(driver->beeps().size(), 1u);
  EXPECT_EQ(driver->beeps()[0].frequency, 60u);
  EXPECT_EQ(driver->beeps()[0].durationMs, 100u);
}

TEST_F(Automation, AlarmsFromAnyThreadReachTheDriverOnTheUiThread) {
  RunProgram(Program, [this] {
    Settle();
    std::thread other([] { WinAlarm(HWND_DESKTOP, WA_WARNING); });
    // Joining before the second alarm fixes the order that the list is checked for.
    other.join();
    Act([] { WinAlarm(HWND_DESKTOP, WA_ERROR); });
    EXPECT_THAT(driver->alarms(), ElementsAre(WA_WARNING, WA_ERROR));
    // 7 is none of the alarm kinds, so the call reports failure.
    EXPECT_FALSE(WinAlarm(HWND_DESKTOP, 7));
    User().clickCloseButton(MainFrame());
  });
}

void ExitRoutine(ULONG) {
  std::fprintf(stderr, "exit routine after: %s\n", gHeard.empty() ? "-" : gHeard.back().c_str());
  // An exit list routine ends with this call, which passes control to the next routine instead of
  // returning.
  DosExitList(EXLST_EXIT, nullptr);
}

TEST_F(Automation, SigtermClosesTheMainFrameInOrderThenTheExitListRuns) {
  // The child runs the test binary afresh instead of only forking, so it starts with gClosed false
  // and without threads left over from earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        pm::InstallNullDriver();
        DosExitList(EXLST_ADD, ExitRoutine);
        RunProgram(Program, [] {
          Settle();
          kill(getpid(), SIGTERM);
          // Keeps the script going until the client has heard the close. The save that follows it
          // is the last entry, which the exit routine prints.
          WaitFor([] { return gClosed.load(); }, "close");
        });
        std::exit(0);
      },
      testing::ExitedWithCode(0), "exit routine after: save\n$");
}

}  // namespace
