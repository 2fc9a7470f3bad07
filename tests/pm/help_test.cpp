// The help manager as a program and the user reach it: creating an instance from a library,
// the HM_ messages, the help tables behind F1 and the help window's state that a driver shows.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "platform/driver/input.h"
#include "platform/null/nulldriver.h"
#include "platform/pm/help/helpwindow.h"
#include "platform/pm/help/request.h"
#include "platform/pm/input/userinput.h"
#include "platform/pm/pmhelp.h"
#include "platform/pm/resource.h"
#include "tests/pm/support/recorder.h"
#include "tests/support/scratchdir.h"

namespace {

// Item 1200 has no entry in the help subtables, nor has 5000 in the popup menu, so that F1 on them
// has to fall back to the extended panel.
const MenuItemDef kFileItems[] = {
    {1100, MIS_TEXT, 0, "~New", nullptr, 0},
    {1200, MIS_TEXT, 0, "~Open...", nullptr, 0},
};
const MenuItemDef kBarItems[] = {{1000, MIS_TEXT | MIS_SUBMENU, 0, "~File", kFileItems, 2}};
const MenuItemDef kPopupItems[] = {{5000, MIS_TEXT, 0, "Print ~All", nullptr, 0}};
const MenuDef kMenus[] = {{1, kBarItems, 1}, {2, kPopupItems, 1}};

// Each entry holds a window id, its subtable and its extended panel. The frame has id 1, which
// leads to subtable 2000 and panel 2100; the dialog has id 1001, which leads to 3000 and 3100.
const HelpTableEntryDef kEntries[] = {{1, 2000, 2100}, {1001, 3000, 3100}};
const HelpTableDef kTables[] = {{1000, kEntries, 2}};
// Item 7 is a control of the main window: F1 while it has the focus shows its own panel.
const HelpSubItemDef kMainItems[] = {{1000, 2210}, {1100, 2220}, {7, 2700}};
const HelpSubItemDef kDialogItems[] = {{1, 3110}};
const HelpSubTableDef kSubTables[] = {{2000, kMainItems, 3, 2}, {3000, kDialogItems, 1, 2}};
// The counts stand beside the pointers and must be changed together with the arrays.
const ResourceSet kResources = {nullptr, 0, nullptr, 0, kMenus,     2, nullptr, 0,
                                nullptr, 0, kTables, 1, kSubTables, 2, nullptr, 0};

// Holds every panel that the tables name, and 2950 for the keys. Panel 4444 is left out, as the
// tests use it for a panel that cannot be found.
constexpr const char* kLibrary =
    "HELPLIB 1\n"
    ":panel 2100 Main\n:index main\nThe main window. See [[2220|New]].\n"
    ":panel 2210 File menu\nFile.\n"
    ":panel 2220 New\nNew.\n"
    ":panel 2700 Control\nA control.\n"
    ":panel 2950 Keys\nKeys.\n"
    ":panel 3100 Dialog\nThe dialog.\n"
    ":panel 3110 OK\nThe OK button.\n";

// A global because the window procedure has no access to the fixture. It outlives a test, so a
// test that changes it must put 2950 back.
USHORT keysAnswer = 2950;

MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == HM_QUERY_KEYS_HELP) return MRFROMSHORT(keysAnswer);
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

PHELPTABLE TableId(USHORT id) {
  // In OS/2 a high word of 0xFFFF marks the value as a resource id instead of an address: table
  // 1000 becomes 0xFFFF03E8.
  return reinterpret_cast<PHELPTABLE>(static_cast<std::uintptr_t>(0xFFFF0000u | id));
}

// Sets up a program with a standard window, resources and a help library on disk, but no help
// instance yet, because some tests need creation to fail. Most tests begin with
// createAndAssociate, which also fills the help member that send and shownPanel rely on.
class HelpManager : public testing::Test {
 protected:
  void SetUp() override {
    write("TEST.HLP", kLibrary);
    ::setenv("TESSARY_HELP_PATH", dir.c_str(), 1);
    pm::InstallNullDriver();
    // Has to come before the frame is created, since FCF_MENU loads the menu from these resources.
    WinSetResources(&kResources);
    hab = WinInitialize(0);
    WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "Client", ClientProc, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER;
    // The resource id 1 serves twice: it picks menu 1 and becomes the frame's window id, by which
    // the help table finds its entry.
    frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "Client", "Title", WS_VISIBLE, 0,
                               1, &client);
    ASSERT_NE(frame, NULLHANDLE);
  }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
  }

  HELPINIT init(const char* library = "TEST.HLP") {
    HELPINIT hi{};
    hi.cb = sizeof hi;
    hi.phtHelpTable = TableId(1000);
    hi.pszHelpWindowTitle = const_cast<PSZ>("Test Help");
    hi.pszHelpLibraryName = const_cast<PSZ>(library);
    return hi;
  }

  HWND createAndAssociate() {
    HELPINIT hi = init();
    help = WinCreateHelpInstance(hab, &hi);
    EXPECT_NE(help, NULLHANDLE);
    EXPECT_EQ(hi.ulReturnCode, 0u);
    // The instance learns here which window it serves; extended help and F1 start from that
    // association.
    EXPECT_TRUE(WinAssociateHelpInstance(help, frame));
    return help;
  }

  // A dialog window (1001 in the help table) owned by the client, with its OK button (1).
  std::pair<HWND, HWND> createDialog() {
    // The desktop is the parent but the client is the owner, so only the chain of owners leads
    // from the dialog to the frame and its help instance.
    HWND dialog = WinCreateWindow(HWND_DESKTOP, "Client", "", WS_VISIBLE, 0, 0, 50, 50, client,
                                  HWND_TOP, 1001, nullptr, nullptr);
    HWND ok = WinCreateWindow(dialog, "Client", "", WS_VISIBLE, 0, 0, 5, 5, dialog, HWND_TOP, 1,
                              nullptr, nullptr);
    return {dialog, ok};
  }

  ULONG send(ULONG msg, MPARAM mp1 = MPVOID, MPARAM mp2 = MPVOID) {
    return LONGFROMMR(WinSendMsg(help, msg, mp1, mp2));
  }
  ULONG display(USHORT panel) {
    return send(HM_DISPLAY_HELP, MPFROMSHORT(panel), MPFROMSHORT(HM_RESOURCEID));
  }
  // The panel shown: its id, 0 for the help window's own panel, -1 when no panel is shown.
  int shownPanel() {
    const pm::HelpWindow* state = pm::FindHelpWindow(help);
    // There is no panel while the help window has shown nothing yet, or while its index or
    // contents are on view.
    if (state == nullptr || state->panel() == nullptr) return -1;
    return state->panel()->id;
  }
  void user(std::function<void()> action) {
    // The action runs only when the queue is drained. That happens before this method returns, so
    // actions may capture the caller's locals by reference.
    pm::PostInput(std::move(action));
    testing_pm::Drain(hab);
  }

  // Must stay above dir, which is initialised from it.
  tessary::testing::ScratchDir folder;
  std::filesystem::path dir = folder.Root();
  HAB hab = 0;
  HWND frame = 0;
  HWND client = 0;
  HWND help = 0;
};

TEST_F(HelpManager, NoInstanceWithoutAUsableLibraryOrTable) {
  // Correct except for the link to panel 2, which does not exist; that alone makes the whole
  // library unreadable.
  write("BAD.HLP", "HELPLIB 1\n:panel 1 A\nsee [[2|two]]\n");
  const struct {
    const char* library;
    USHORT table;
    ULONG code;
  } cases[] = {
      {"NONE.HLP", 1000, HMERR_OPEN_LIB_FILE},
      {"", 1000, HMERR_OPEN_LIB_FILE},
      {"BAD.HLP", 1000, HMERR_READ_LIB_FILE},
      {"TEST.HLP", 999, HMERR_NO_HELP_TABLE},
  };
  for (const auto& c : cases) {
    HELPINIT hi = init(c.library);
    hi.phtHelpTable = TableId(c.table);
    // Each failure must also leave a message on stderr; the capture lets the test see it and keeps
    // it out of the output.
    testing::internal::CaptureStderr();
    EXPECT_EQ(WinCreateHelpInstance(hab, &hi), NULLHANDLE) << c.library;
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(hi.ulReturnCode, c.code) << c.library;
  }
}

TEST_F(HelpManager, DisplayHelpShowsLibraryPanelsAndItsOwnPanelOnUsingHelp) {
  createAndAssociate();
  // Creating the instance does not show its window; the first display does.
  EXPECT_FALSE(WinIsWindowVisible(help));
  EXPECT_EQ(shownPanel(), -1);

  EXPECT_EQ(display(2220), 0u);
  EXPECT_TRUE(WinIsWindowVisible(help));
  EXPECT_EQ(shownPanel(), 2220);
  EXPECT_EQ(pm::FindHelpWindow(help)->title(), "Test Help");

  // A failed request returns its code and leaves the panel on view as it was.
  EXPECT_EQ(display(4444), HMERR_PANEL_NOT_FOUND);
  EXPECT_EQ(shownPanel(), 2220);
  EXPECT_EQ(send(HM_DISPLAY_HELP, MPFROMP("name"), MPFROMSHORT(HM_PANELNAME)),
            HMERR_PANEL_NOT_FOUND);

  // With both parameters zero the message asks for the help manager's own panel. That panel has id
  // 0 and does not come from the library, so its address is compared as well.
  EXPECT_EQ(send(HM_DISPLAY_HELP), 0u);
  EXPECT_EQ(shownPanel(), 0);
  EXPECT_EQ(pm::FindHelpWindow(help)->panel(), &pm::UsingHelpPanel());

  EXPECT_EQ(send(HM_DISMISS_WINDOW), 0u);
  EXPECT_FALSE(WinIsWindowVisible(help));
}

TEST_F(HelpManager, BackReturnsThroughThePagesSeen) {
  createAndAssociate();
  display(2100);
  display(2220);
  display(2220);  // the same page again is not a step of its own
  // Index and contents count as pages too. The pages seen are now 2100, 2220, index and contents,
  // and the three steps back below visit the first three in reverse.
  EXPECT_EQ(send(HM_HELP_INDEX), 0u);
  EXPECT_EQ(pm::FindHelpWindow(help)->view(), pm::HelpView::kIndex);
  EXPECT_EQ(send(HM_HELP_CONTENTS), 0u);
  EXPECT_EQ(pm::FindHelpWindow(help)->view(), pm::HelpView::kContents);

  ASSERT_TRUE(pm::HelpGoBack(help));
  EXPECT_EQ(pm::FindHelpWindow(help)->view(), pm::HelpView::kIndex);
  ASSERT_TRUE(pm::HelpGoBack(help));
  EXPECT_EQ(shownPanel(), 2220);
  ASSERT_TRUE(pm::HelpGoBack(help));
  EXPECT_EQ(shownPanel(), 2100);
  // On the first page there is nothing to go back to, and the refusal leaves that page on view.
  EXPECT_FALSE(pm::HelpGoBack(help));
  EXPECT_EQ(shownPanel(), 2100);
}

TEST_F(HelpManager, ForwardRetracesWhatBackLeftUntilAnotherPageIsShown) {
  createAndAssociate();
  // One reference serves the whole test, as the instance is not destroyed in it.
  pm::HelpWindow& window = *pm::FindHelpWindow(help);
  EXPECT_FALSE(pm::HelpGoForward(help));
  display(2100);
  send(HM_HELP_CONTENTS);
  display(2220);
  // Two steps back from 2220 pass the contents and end at 2100, which leaves the contents and 2220
  // ahead, in that order.
  ASSERT_TRUE(pm::HelpGoBack(help));
  ASSERT_TRUE(pm::HelpGoBack(help));
  EXPECT_EQ(shownPanel(), 2100);
  EXPECT_TRUE(window.canGoForward());

  ASSERT_TRUE(pm::HelpGoForward(help));
  EXPECT_EQ(window.view(), pm::HelpView::kContents);
  // The page forward left behind is one step back again.
  ASSERT_TRUE(pm::HelpGoBack(help));
  EXPECT_EQ(shownPanel(), 2100);
  ASSERT_TRUE(pm::HelpGoForward(help));
  ASSERT_TRUE(pm::HelpGoForward(help));
  EXPECT_EQ(shownPanel(), 2220);
  EXPECT_FALSE(window.canGoForward());

  // Showing the page on view again keeps what lies ahead; any other page ends it.
  ASSERT_TRUE(pm::HelpGoBack(help));
  // The contents are already on view after the step back, so 2220 stays ahead. The index below is
  // a different page and drops it.
  send(HM_HELP_CONTENTS);
  EXPECT_TRUE(window.canGoForward());
  send(HM_HELP_INDEX);
  EXPECT_FALSE(window.canGoForward());
  EXPECT_FALSE(pm::HelpGoForward(help));
  EXPECT_EQ(window.view(), pm::HelpView::kIndex);
  EXPECT_TRUE(window.canGoBack());
}

TEST_F(HelpManager, ExtendedAndKeysHelpConcernTheApplicationWindow) {
  createAndAssociate();
  // The associated frame has id 1, and its table entry names 2100 as the extended panel.
  EXPECT_EQ(send(HM_EXT_HELP), 0u);
  EXPECT_EQ(shownPanel(), 2100);

  // The panel id comes from the program: the client answers HM_QUERY_KEYS_HELP with keysAnswer. An
  // answer of 0 and one that the library lacks give the same error.
  EXPECT_EQ(send(HM_KEYS_HELP), 0u);
  EXPECT_EQ(shownPanel(), 2950);
  keysAnswer = 0;
  EXPECT_EQ(send(HM_KEYS_HELP), HMERR_PANEL_NOT_FOUND);
  keysAnswer = 4444;
  EXPECT_EQ(send(HM_KEYS_HELP), HMERR_PANEL_NOT_FOUND);
  keysAnswer = 2950;

  // A window the table does not name has no extended help.
  WinAssociateHelpInstance(NULLHANDLE, frame);
  // Id 77 has no entry in the help table, and the instance has just been released from the frame,
  // so no extended panel can be found.
  HWND other = WinCreateWindow(HWND_DESKTOP, "Client", "", WS_VISIBLE, 0, 0, 10, 10, NULLHANDLE,
                               HWND_TOP, 77, nullptr, nullptr);
  WinAssociateHelpInstance(help, other);
  EXPECT_EQ(send(HM_EXT_HELP), HMERR_PANEL_NOT_FOUND);
}

TEST_F(HelpManager, F1ShowsThePanelOfTheFocusWindowOrTheExtendedPanel) {
  createAndAssociate();
  HWND control = WinCreateWindow(client, "Client", "", WS_VISIBLE, 0, 0, 10, 10, client, HWND_TOP,
                                 7, nullptr, nullptr);
  // Id 99 is in no subtable, so the search climbs to the parent, control 7, and finds 2700. The
  // client has no entry of its own either and ends at the extended panel 2100.
  HWND inner = WinCreateWindow(control, "Client", "", WS_VISIBLE, 0, 0, 5, 5, control, HWND_TOP, 99,
                               nullptr, nullptr);
  const struct {
    HWND focus;
    int panel;
  } cases[] = {{client, 2100}, {control, 2700}, {inner, 2700}};
  for (const auto& c : cases) {
    // Shows a panel that no case expects, so that one left over from the round before cannot pass
    // for the answer.
    display(2210);
    WinSetFocus(HWND_DESKTOP, c.focus);
    user([] { pm::input::Key(KC_VIRTUALKEY, VK_F1, 0); });
    EXPECT_EQ(shownPanel(), c.panel);
  }
}

TEST_F(HelpManager, F1OnAMenuItemShowsItsPanel) {
  createAndAssociate();
  HWND menu = WinWindowFromID(frame, FID_MENU);
  // The popup does not belong to the menu bar. Its help has to be found through the client that
  // owns it, and item 5000 then gets the frame's extended panel.
  HWND popup = WinLoadMenu(client, 0, 2);
  const struct {
    HWND menu;
    USHORT item;
    int panel;
  } cases[] = {{menu, 1100, 2220}, {menu, 1000, 2210}, {menu, 1200, 2100}, {popup, 5000, 2100}};
  for (const auto& c : cases) {
    display(2950);
    user([&] { pm::RequestMenuItemHelp(c.menu, c.item); });
    EXPECT_EQ(shownPanel(), c.panel) << c.item;
  }
}

TEST_F(HelpManager, HelpComesToTheFrontAndLeavesTheKeyboardWhereItWas) {
  createAndAssociate();
  const auto [dialog, ok] = createDialog();
  // The focus decides the panel: item 1 within dialog 1001 gives 3110. It must still be on the OK
  // button after the help appears.
  WinSetFocus(HWND_DESKTOP, ok);
  // First shown, then shown again from behind the program's windows.
  for (const char* when : {"first shown", "already open"}) {
    SCOPED_TRACE(when);
    // Raising the frame and then the dialog puts the help window behind both in the second round,
    // so it has to come forward again although it is already visible.
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    WinSetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    EXPECT_TRUE(pm::HelpForWindow(dialog, MPVOID, MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE)));
    EXPECT_EQ(shownPanel(), 3110);
    EXPECT_TRUE(WinIsWindowVisible(help));
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP), help);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), ok);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP), dialog);
  }
}

TEST_F(HelpManager, DialogsOwnedByTheFrameShareItsInstance) {
  createAndAssociate();
  const auto [dialog, ok] = createDialog();
  // The lookup climbs from the OK button to the dialog, to the client that owns it and on to the
  // frame, where the instance is associated.
  EXPECT_EQ(WinQueryHelpInstance(dialog), help);
  EXPECT_EQ(WinQueryHelpInstance(ok), help);

  WinSetFocus(HWND_DESKTOP, ok);
  EXPECT_TRUE(pm::HelpForWindow(dialog, MPVOID, MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE)));
  EXPECT_EQ(shownPanel(), 3110);
  // With the focus on the dialog itself no item matches, and the dialog's extended panel 3100 is
  // shown.
  WinSetFocus(HWND_DESKTOP, dialog);
  EXPECT_TRUE(pm::HelpForWindow(dialog, MPVOID, MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE)));
  EXPECT_EQ(shownPanel(), 3100);

  // Has the same id as the dialog but no owner, so a matching table entry alone brings no help.
  HWND stranger = WinCreateWindow(HWND_DESKTOP, "Client", "", WS_VISIBLE, 0, 0, 5, 5, NULLHANDLE,
                                  HWND_TOP, 1001, nullptr, nullptr);
  EXPECT_EQ(WinQueryHelpInstance(stranger), NULLHANDLE);
  EXPECT_FALSE(pm::HelpForWindow(stranger, MPVOID, MPVOID));

  EXPECT_TRUE(WinDestroyHelpInstance(help));
  EXPECT_FALSE(WinIsWindow(hab, help));
  // Destroying the instance also ends its association, so the dialog finds none, and a second
  // destroy is refused.
  EXPECT_EQ(WinQueryHelpInstance(dialog), NULLHANDLE);
  EXPECT_FALSE(WinDestroyHelpInstance(help));
}

}  // namespace
