// The user's actions a driver posts, decided by the core on the null driver: what a click on a
// notebook hits, what activating a frame does, refused text in an MLE, and the frame that stands
// for the program.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/driver/actions.h"
#include "platform/driver/input.h"
#include "platform/driver/view.h"
#include "platform/null/automation.h"
#include "platform/null/nulldriver.h"
#include "platform/null/windowfinder.h"
#include "platform/pm/input/userinput.h"
#include "platform/pm/mle/input.h"
#include "platform/pm/notebook/input.h"
#include "platform/pm/pmbook.h"
#include "platform/pm/pmmle.h"

namespace {

using namespace pm::automation;

constexpr LONG kBookCx = 400;
constexpr LONG kBookCy = 300;

struct Windows {
  HWND first = NULLHANDLE;   // a frame with a task list entry, created after the other
  HWND second = NULLHANDLE;  // a frame without one, created first
  HWND book = NULLHANDLE;    // in the first frame's client
  HWND notes = NULLHANDLE;   // in the second frame's client
  ULONG pageA = 0, adams = 0, pageB = 0, baker = 0;
};
std::atomic<bool> ready{false};
Windows w;

HWND MakeFrame(ULONG flags, const char* title) {
  ULONG create = flags;
  HWND client = NULLHANDLE;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &create, "TestClient", title,
                                  WS_VISIBLE, NULLHANDLE, 1, &client);
  return frame;
}

int Program() {
  HAB hab = WinInitialize(0);
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  WinRegisterClass(hab, "TestClient", WinDefWindowProc, 0, 0);
  w.second = MakeFrame(FCF_TITLEBAR | FCF_SIZEBORDER, "Second");
  w.first = MakeFrame(FCF_TITLEBAR | FCF_SIZEBORDER | FCF_TASKLIST, "First");
  HWND client1 = WinWindowFromID(w.first, FID_CLIENT);
  HWND client2 = WinWindowFromID(w.second, FID_CLIENT);
  w.book = WinCreateWindow(client1, WC_NOTEBOOK, "", WS_VISIBLE, 0, 0, kBookCx, kBookCy, client1,
                           HWND_TOP, 1, nullptr, nullptr);
  w.notes = WinCreateWindow(client2, WC_MLE, "", WS_VISIBLE, 0, 0, 100, 100, client2, HWND_TOP, 2,
                            nullptr, nullptr);
  auto insert = [](ULONG reference, USHORT style, USHORT order) {
    return LONGFROMMR(
        WinSendMsg(w.book, BKM_INSERTPAGE, MPFROMLONG(reference), MPFROM2SHORT(style, order)));
  };
  w.pageA = insert(0, BKA_MAJOR, BKA_LAST);
  w.adams = insert(0, BKA_MINOR, BKA_LAST);
  w.pageB = insert(0, BKA_MAJOR, BKA_LAST);
  w.baker = insert(0, BKA_MINOR, BKA_LAST);
  ready = true;
  QMSG qmsg;
  while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0))
    WinDispatchMsg(hab, &qmsg);
  WinDestroyWindow(w.first);
  WinDestroyWindow(w.second);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return 0;
}

void RunWindows(const std::function<void()>& script) {
  pm::InstallNullDriver();
  ready = false;
  RunProgram(Program, [&] {
    WaitFor([] { return ready.load(); }, "the windows");
    Settle();
    script();
  });
}

POINTL Middle(const RECTL& r) {
  return {(r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2};
}

pm::NotebookParts Parts() {
  return Ask<pm::NotebookParts>([] { return pm::view::NotebookPartsOf(w.book, kBookCx, kBookCy); });
}

ULONG TopPage() {
  return Ask<ULONG>([] { return pm::view::NotebookOf(w.book)->topPage(); });
}

void ClickAt(POINTL at) {
  Act([at] { pm::ClickNotebook(w.book, at.x, at.y); });
}

TEST(UserActions, NotebookTabsShowTheTopPagesSectionAndAClickHitsWhatTheyShow) {
  RunWindows([] {
    auto ids = [](const pm::NotebookParts& parts) {
      std::vector<ULONG> shown;
      for (const pm::NotebookTabPlace& tab : parts.tabs)
        shown.push_back(tab.pageId);
      return shown;
    };
    // The first page is on top: its section's minor tab only, below the two major tabs.
    pm::NotebookParts parts = Parts();
    EXPECT_EQ(ids(parts), (std::vector<ULONG>{w.pageA, w.adams, w.pageB}));
    EXPECT_EQ(parts.tabs[1].rect.yTop, parts.tabs[0].rect.yBottom);
    EXPECT_EQ(parts.nextButton.xRight, kBookCx - pm::NotebookLayout::kBorder);

    ClickAt(Middle(parts.tabs[1].rect));
    EXPECT_EQ(TopPage(), w.adams);
    ClickAt(Middle(parts.nextButton));
    EXPECT_EQ(TopPage(), w.pageB);
    parts = Parts();
    EXPECT_EQ(ids(parts), (std::vector<ULONG>{w.pageA, w.pageB, w.baker}));
    ClickAt(Middle(parts.tabs[2].rect));
    EXPECT_EQ(TopPage(), w.baker);
    ClickAt(Middle(parts.backButton));
    EXPECT_EQ(TopPage(), w.pageB);

    // The page itself turns nothing; the click gives the notebook the focus.
    Act([] { pm::input::Focus(w.notes); });
    ClickAt(Middle(parts.page));
    EXPECT_EQ(TopPage(), w.pageB);
    EXPECT_EQ(FocusWindow(), w.book);
  });
}

TEST(UserActions, ActivatingAFrameBringsBackItsFocusAndLeavesAFrameThatHasItAlone) {
  RunWindows([] {
    Act([] { pm::input::Focus(w.book); });
    Act([] { pm::input::Focus(w.notes); });
    ASSERT_EQ(ActiveWindow(), w.second);
    Act([] { pm::input::Activate(w.first); });
    EXPECT_EQ(ActiveWindow(), w.first);
    EXPECT_EQ(FocusWindow(), w.book);

    // With the focus already in the frame, activating it neither moves the focus nor raises it.
    Act([] { WinSetWindowPos(w.second, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER); });
    Act([] { pm::input::Activate(w.first); });
    EXPECT_EQ(FocusWindow(), w.book);
    EXPECT_EQ(Ask<HWND>([] { return WinQueryWindow(HWND_DESKTOP, QW_TOP); }), w.second);
  });
}

TEST(UserActions, RefusedTextSoundsTheAlarmAndTypesNothing) {
  pm::NullDriver& driver = pm::InstallNullDriver();
  ready = false;
  RunProgram(Program, [&] {
    WaitFor([] { return ready.load(); }, "the windows");
    pm::post::MleTyped(w.notes, "ab");
    pm::post::MleRefused(w.notes);
    Settle();
    EXPECT_EQ(driver.alarms(), (std::vector<ULONG>{WA_WARNING}));
    EXPECT_EQ(Ask<std::string>([] { return pm::view::MleOf(w.notes)->text(); }), "ab");
  });
}

TEST(UserActions, TheMainFrameIsTheFirstWithATaskListEntry) {
  RunWindows([] {
    EXPECT_EQ(Ask<HWND>([] { return pm::view::MainFrame(); }), w.first);
    Act([] { WinDestroyWindow(w.first); });
    EXPECT_EQ(Ask<HWND>([] { return pm::view::MainFrame(); }), w.second);
  });
}

}  // namespace
