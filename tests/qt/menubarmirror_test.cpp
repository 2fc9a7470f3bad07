// The menu bar's mirror: an action that changes items in several of its menus is shown with one
// reading of the core's menus, and every change is shown. The core runs on the test's thread (its
// UI thread) with the Qt driver on Qt's offscreen platform.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <cstdlib>

#include "platform/pm/pmwin.h"
#include "platform/qt/qtdriver.h"

namespace {

constexpr USHORT kMenus = 3;
constexpr USHORT kItemsEach = 2;

USHORT MenuId(USHORT m) {
  return static_cast<USHORT>(100 * (m + 1));
}
USHORT ItemId(USHORT m, USHORT i) {
  return static_cast<USHORT>(MenuId(m) + i + 1);
}

int gBarReads = 0;
PFNWP gBarProc = nullptr;

// Every reading of the menus starts with the bar's item count.
MRESULT CountingBarProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == MM_QUERYITEMCOUNT) ++gBarReads;
  return gBarProc(hwnd, msg, mp1, mp2);
}

class MenuBarMirror : public testing::Test {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // One driver a process: the window system keeps every driver it was given.
    if (dynamic_cast<pm::qt::QtDriver*>(&pm::CurrentDriver()) == nullptr)
      pm::SetDriver(pm::qt::MakeQtDriver());
    hab = WinInitialize(0);
    ASSERT_NE(hab, NULLHANDLE);
    WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "Client", WinDefWindowProc, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER;
    HWND client = NULLHANDLE;
    frame =
        WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "Client", "Menus", 0, NULLHANDLE, 1, &client);
    bar = WinCreateWindow(frame, WC_MENU, nullptr, 0, 0, 0, 0, 0, frame, HWND_TOP, FID_MENU,
                          nullptr, nullptr);
    ASSERT_NE(bar, NULLHANDLE);
    for (USHORT m = 0; m < kMenus; ++m) {
      MENUITEM menu{MIT_END, MIS_TEXT | MIS_SUBMENU, 0, MenuId(m), NULLHANDLE, 0};
      menu.hwndSubMenu = WinCreateWindow(HWND_OBJECT, WC_MENU, nullptr, 0, 0, 0, 0, 0, bar,
                                         HWND_BOTTOM, MenuId(m), nullptr, nullptr);
      for (USHORT i = 0; i < kItemsEach; ++i) {
        MENUITEM item{MIT_END, MIS_TEXT, 0, ItemId(m, i), NULLHANDLE, 0};
        WinSendMsg(menu.hwndSubMenu, MM_INSERTITEM, &item, MPFROMP("Item"));
      }
      WinSendMsg(bar, MM_INSERTITEM, &menu, MPFROMP("Menu"));
    }
    WinSetWindowPos(frame, HWND_TOP, 10, 10, 400, 300, SWP_MOVE | SWP_SIZE | SWP_SHOW);
    settle();
    gBarProc = WinSubclassWindow(bar, CountingBarProc);
    ASSERT_NE(gBarProc, nullptr);
  }
  void TearDown() override {
    WinDestroyWindow(frame);
    WinTerminate(hab);
  }

  // Runs what the core has queued and lets the driver show it.
  void settle() {
    QMSG qmsg;
    while (WinPeekMsg(hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE))
      WinDispatchMsg(hab, &qmsg);
    // The queue is empty: where the program's pump would wait, the core tells the driver so.
    pm::CurrentDriver().settled();
    QApplication::processEvents();
  }

  QAction* shownItem(USHORT id) const {
    auto* shown = qobject_cast<QMenuBar*>(
        dynamic_cast<pm::qt::QtDriver&>(pm::CurrentDriver()).widgetFor(bar));
    if (shown == nullptr) return nullptr;
    for (QAction* action : shown->findChildren<QAction*>())
      if (action->property("pmItem").toUInt() == id) return action;
    return nullptr;
  }

  HAB hab = NULLHANDLE;
  HWND frame = NULLHANDLE;
  HWND bar = NULLHANDLE;
};

TEST_F(MenuBarMirror, ItemsChangedInEveryMenuAreShownWithOneReadingOfTheMenus) {
  for (USHORT m = 0; m < kMenus; ++m) {
    ASSERT_NE(shownItem(ItemId(m, 1)), nullptr);
    EXPECT_TRUE(shownItem(ItemId(m, 1))->isEnabled());
  }
  gBarReads = 0;
  for (USHORT m = 0; m < kMenus; ++m)
    WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(ItemId(m, 1), TRUE),
               MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
  settle();
  EXPECT_EQ(gBarReads, 1);
  for (USHORT m = 0; m < kMenus; ++m) {
    EXPECT_FALSE(shownItem(ItemId(m, 1))->isEnabled()) << "menu " << m;
    EXPECT_TRUE(shownItem(ItemId(m, 0))->isEnabled()) << "menu " << m;
  }
}

}  // namespace
