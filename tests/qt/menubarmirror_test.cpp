// The menu bar's mirror: an action that changes items in several of its menus is shown with one
// reading of the core's menus, and every change is shown. The core runs on the test's thread (its
// UI thread) with the Qt driver on Qt's offscreen platform.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>

#include "platform/pm/pmwin.h"
#include "tests/qt/qtcoretest.h"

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

class MenuBarMirror : public testing_qt::QtCoreTest {
 protected:
  void SetUp() override {
    QtCoreTest::SetUp();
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
    showFrame();
    settle();
    gBarProc = WinSubclassWindow(bar, CountingBarProc);
    ASSERT_NE(gBarProc, nullptr);
  }

  QAction* shownItem(USHORT id) const {
    auto* shown = qobject_cast<QMenuBar*>(widgetFor(bar));
    if (shown == nullptr) return nullptr;
    for (QAction* action : shown->findChildren<QAction*>())
      if (action->property("pmItem").toUInt() == id) return action;
    return nullptr;
  }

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
