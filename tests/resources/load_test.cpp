// The program's resources as the window system loads them: every dialog and menu comes up
// whole.

#include <gtest/gtest.h>

#include <string>

#include "platform/null/nulldriver.h"
#include "platform/pm/pmwin.h"
#include "resources/ids.h"
#include "resources/resources.h"

namespace {

// Loads dialogs and menus through the window system's own calls over the null driver, then queries
// the resulting windows and compares them with literal values. SetUp has to hand over the resource
// set before a test loads from it, and a fatal failure there keeps the test body from running. The
// dialog test destroys one dialog before it loads the next.
class ResourceLoadTest : public testing::Test {
 protected:
  void SetUp() override {
    pm::InstallNullDriver();
    WinSetResources(&tessaryResources);
    hab_ = WinInitialize(0);
    ASSERT_NE(hab_, NULLHANDLE);
    ASSERT_NE(WinCreateMsgQueue(hab_, 0), NULLHANDLE);
  }
  HAB hab_ = NULLHANDLE;
};

// The buffer starts zeroed, so the result is an empty string if the call writes nothing.
std::string WindowText(HWND hwnd) {
  char text[256] = {};
  WinQueryWindowText(hwnd, sizeof text, text);
  return text;
}

TEST_F(ResourceLoadTest, EveryDialogLoadsWithItsControls) {
  struct Case {
    USHORT dialog;
    const char* title;
    USHORT control;  // one control looked up by id
    const char* controlText;
  };
  const Case cases[] = {
      {IDD_COLORS, "Configure Colors", IDC_COLORS_APPLY, "~Apply"},
      {IDD_NEWCARD, "New Card", IDC_NEWCARD_INSERT, "~Insert Card"},
      {IDD_FIND, "Find Card", IDC_FIND_CASE, "Case ~sensitive"},
      {IDD_PRODUCTINFO, "Product information", IDC_OK, "OK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, 0, c.dialog, nullptr);
    // A failed ASSERT leaves the whole test, so the dialogs later in the list then go unchecked.
    ASSERT_NE(dialog, NULLHANDLE);
    EXPECT_EQ(WinQueryWindowUShort(dialog, QWS_ID), c.dialog);
    EXPECT_EQ(WindowText(dialog), c.title);
    EXPECT_TRUE(WinIsWindowVisible(dialog));
    const HWND control = WinWindowFromID(dialog, c.control);
    ASSERT_NE(control, NULLHANDLE);
    EXPECT_EQ(WindowText(control), c.controlText);
    EXPECT_TRUE(WinIsWindowVisible(control));
    WinDestroyWindow(dialog);
  }
}

TEST_F(ResourceLoadTest, MenusLoadWithTheirItems) {
  const HWND owner = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "owner", 0, 0, 0, 100, 50, NULLHANDLE,
                                     HWND_TOP, 9, nullptr, nullptr);
  ASSERT_NE(owner, NULLHANDLE);
  const HWND bar = WinLoadMenu(owner, 0, ID_RESOURCE);
  ASSERT_NE(bar, NULLHANDLE);
  // Top-level entries only: File, Edit, Options, New, Delete, Find and Help.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 7);
  // TRUE asks for submenus to be searched too, since Clear sits under Edit and not in the bar
  // itself.
  EXPECT_TRUE(WinSendMsg(bar, MM_ISITEMVALID, MPFROM2SHORT(IDM_EDIT_CLEAR, TRUE), MPVOID));
  const HWND popup = WinLoadMenu(owner, 0, ID_POPUPMENU);
  ASSERT_NE(popup, NULLHANDLE);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(popup, MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 2);
}

}  // namespace
