// Help: the help commands and Help buttons with the program's own library, F1, help that
// cannot be set up, failures of the help manager, the tutorial note and the product
// information dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/pm/help/request.h"
#include "resources/ids.h"
#include "tests/support/damagedresources.h"
#include "tests/support/features.h"

namespace scenario {
namespace {

// Read afresh on each call, since the handle belongs to the running program; call it only from
// inside a run body. Tests compare it with a box's owner to tell messages shown over the client
// from those shown over the frame.
HWND Client() {
  return Ask<HWND>([] { return hwndClient; });
}

// Posts the command straight to the client, past the menu, so it arrives even when the menu item
// is disabled. The tests without help depend on this to show that the commands themselves do
// nothing.
void Command(USHORT id) {
  Act([id] { WinPostMsg(hwndClient, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_OTHER, 0)); });
}

bool HelpAvailable() {
  return Ask<bool>([] { return helpAvailable != FALSE; });
}

TEST(FeatureHelp, EachHelpCommandShowsItsPanel) {
  Scenario s;
  s.run({}, [] {
    ASSERT_TRUE(HelpAvailable());
    // -1 stands for no panel on display, which is different from panel 0 in the table below.
    EXPECT_EQ(ShownHelpPanel(), -1);
    // The view is compared as well as the panel, because the index reports -1 just as closed help
    // does. As it follows the keys panel, its -1 also shows that the earlier panel is no longer
    // reported.
    const struct {
      USHORT command;
      int panel;
      pm::HelpView view;
    } cases[] = {
        {IDM_HELP_GENERAL, PANEL_MAIN, pm::HelpView::kPanel},
        {IDM_HELP_USING, 0, pm::HelpView::kPanel},
        {IDM_HELP_KEYS, PANEL_KEYS, pm::HelpView::kPanel},
        {IDM_HELP_INDEX, -1, pm::HelpView::kIndex},
    };
    for (const auto& c : cases) {
      Choose(c.command);
      EXPECT_EQ(ShownHelpView(), c.view) << c.command;
      EXPECT_EQ(ShownHelpPanel(), c.panel) << c.command;
      EXPECT_FALSE(ShownMessageBox()) << c.command;
    }
    EXPECT_EQ(Ask<std::string>([] { return pm::FindHelpWindow(hwndHelpInstance)->title(); }),
              "Tessary Help");
    for (USHORT item : {IDM_HELP_USING, IDM_HELP_GENERAL, IDM_HELP_KEYS, IDM_HELP_INDEX})
      EXPECT_TRUE(MenuItemEnabled(IDM_HELP, item)) << item;
  });
}

TEST(FeatureHelp, F1ShowsHelpForTheMainWindowAndForTheMenuItem) {
  Scenario s;
  s.run({}, [] {
    // F1 goes to the window with the focus, so the notebook gets it first and the request has to
    // find its way to the main window's help.
    TheUser().focus(Notebook());
    TheUser().pressKey(VK_F1);
    EXPECT_EQ(ShownHelpPanel(), PANEL_MAIN);
    // The last row expects the main panel for Find, although the Find dialog has a panel of its
    // own. The row before it leaves another panel showing, so PANEL_MAIN cannot be a leftover.
    const struct {
      USHORT item;
      int panel;
    } cases[] = {{IDM_FILE_OPEN, PANEL_FILE_OPEN},
                 {IDM_EDIT, PANEL_EDIT},
                 {IDM_HELP_PRODUCTINFO, PANEL_HELP_PRODUCTINFO},
                 {IDM_CARD_FIND, PANEL_MAIN}};
    for (const auto& c : cases) {
      Act([item = c.item] { pm::RequestMenuItemHelp(WinWindowFromID(hwndFrame, FID_MENU), item); });
      EXPECT_EQ(ShownHelpPanel(), c.panel) << c.item;
    }
  });
}

// New and Open offer to save a changed deck first, and their help says so with the program's
// own words.
TEST(FeatureHelp, TheHelpOfNewAndOpenQuotesTheirSaveQuestion) {
  Scenario s;
  s.run({}, [] {
    const std::string question = Ask<std::string>([] {
      // The buffer starts empty, so a message that fails to load gives an empty string, which the
      // assertion below catches. Without that stop the search would pass for nothing, since an
      // empty string is found in any text.
      char text[256] = "";
      WinLoadMessage(habMain, NULLHANDLE, IDMSG_SAVECHANGES, sizeof text, text);
      return std::string(text);
    });
    ASSERT_FALSE(question.empty());
    for (USHORT item : {IDM_FILE_NEW, IDM_FILE_OPEN}) {
      Act([item] { pm::RequestMenuItemHelp(WinWindowFromID(hwndFrame, FID_MENU), item); });
      std::string shown = Ask<std::string>([] {
        std::string text;
        for (const auto& paragraph : pm::FindHelpWindow(hwndHelpInstance)->panel()->body)
          text += pm::ParagraphText(paragraph) + " ";
        return text;
      });
      EXPECT_NE(shown.find(question), std::string::npos) << item << ": " << shown;
    }
  });
}

TEST(FeatureHelp, HelpButtonsOfTheDialogsShowTheirPanels) {
  Scenario s;
  s.run({}, [] {
    Choose(IDM_CARD_FIND);
    PressDialogButton(WaitForDialog(IDD_FIND), IDC_HELP);
    EXPECT_EQ(ShownHelpPanel(), PANEL_FIND);

    Choose(IDM_FILE_OPEN);
    WaitForFileDialog();
    FileDialogHelp();
    EXPECT_EQ(ShownHelpPanel(), PANEL_OPEN);
    // Open has to be gone before Save As is chosen, or the next wait could take the old dialog for
    // the new one. Both go through the same helpers, so the panel number is what tells them apart.
    CancelFile();

    Choose(IDM_FILE_SAVEAS);
    WaitForFileDialog();
    FileDialogHelp();
    EXPECT_EQ(ShownHelpPanel(), PANEL_SAVEAS);
    CancelFile();
  });
}

// One way for the library to be unusable. A null file and an empty string are separate cases: the
// first leaves the folder without a library, the second puts a library of zero bytes there.
struct BrokenLibrary {
  const char* what;
  const char* file;  // nullptr: no library at all
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenLibrary. Without it, a failing case would be printed as raw bytes.
void PrintTo(const BrokenLibrary& library, std::ostream* os) {
  *os << library.what;
}

class FeatureHelpUnavailable : public testing::TestWithParam<BrokenLibrary> {};

TEST_P(FeatureHelpUnavailable, ProgramRunsOnWithMessage10AndWithoutHelp) {
  Scenario s;
  ::setenv("TESSARY_HELP_PATH", s.path("").c_str(), 1);
  // Tests the pointer, not the text, so the "Empty" case still writes its file. This has to happen
  // before the run, because the library is looked for during start-up.
  if (GetParam().file) WriteBytes(s.path("TESSARY.HLP"), GetParam().file);
  s.run({}, [&s] {
    MessageBoxInfo box = WaitForMessageBox();
    EXPECT_EQ(box.text, "Failed to load help manager.");
    EXPECT_EQ(box.owner, Frame());
    EXPECT_EQ(box.style, MB_ERROR);
    // The whole list is compared, so a second alarm for the same failure would fail the test.
    EXPECT_EQ(s.driver().alarms(), std::vector<ULONG>{WA_ERROR});
    Answer(MBID_OK);
    EXPECT_FALSE(HelpAvailable());

    for (USHORT item : {IDM_HELP_USING, IDM_HELP_GENERAL, IDM_HELP_KEYS, IDM_HELP_INDEX})
      EXPECT_FALSE(MenuItemEnabled(IDM_HELP, item)) << item;
    EXPECT_TRUE(MenuItemEnabled(IDM_HELP, IDM_HELP_PRODUCTINFO));

    // The commands reach nothing even when sent, and neither do Help buttons or F1.
    for (USHORT command : {IDM_HELP_USING, IDM_HELP_GENERAL, IDM_HELP_KEYS, IDM_HELP_INDEX})
      Command(command);
    Choose(IDM_CARD_FIND);
    PressDialogButton(WaitForDialog(IDD_FIND), IDC_HELP);
    TheUser().pressKey(VK_F1);
    // After the one message at start-up, requests for help stay silent instead of reporting the
    // failure again.
    EXPECT_FALSE(ShownMessageBox());
    EXPECT_EQ(Ask<HWND>([] { return hwndHelpInstance; }), NULLHANDLE);

    // The tutorial note and the product information do not need the help library, so both must
    // still work.
    Command(IDM_HELP_TUTORIAL);
    EXPECT_EQ(WaitForMessageBox().caption, "Tutorial");
    Answer(MBID_OK);
    Choose(IDM_HELP_PRODUCTINFO);
    HWND about = WaitForDialog(IDD_PRODUCTINFO);
    PressDialogButton(about, IDC_OK);
  });
}

INSTANTIATE_TEST_SUITE_P(Libraries, FeatureHelpUnavailable,
                         testing::Values(BrokenLibrary{"Missing", nullptr},
                                         BrokenLibrary{"Damaged", "HELPLIB 1\nno panel\n"},
                                         BrokenLibrary{"Empty", ""}),
                         [](const auto& library) { return std::string(library.param.what); });

class FeatureHelpWithoutItsString : public testing::TestWithParam<USHORT> {};

// The help window's title or the library's name missing: message 11 over the client without an
// alarm, and no help for the run.
TEST_P(FeatureHelpWithoutItsString, ProgramRunsOnWithMessage11AndWithoutHelp) {
  Scenario s;
  DamagedResources damaged;
  // The damaged resources must be in place before the run, since the string is loaded as the
  // program starts.
  damaged.withoutString(GetParam()).install();
  s.run({}, [&s] {
    MessageBoxInfo box = WaitForMessageBox();
    EXPECT_EQ(box.text, "Failed to load string.");
    EXPECT_EQ(box.owner, Client());
    EXPECT_EQ(box.style, MB_ERROR);
    EXPECT_TRUE(s.driver().alarms().empty());
    Answer(MBID_OK);
    // One message only: the missing string must not bring up "Failed to load help manager." as
    // well.
    EXPECT_FALSE(ShownMessageBox());
    EXPECT_FALSE(HelpAvailable());
    EXPECT_EQ(Ask<HWND>([] { return hwndHelpInstance; }), NULLHANDLE);
    EXPECT_FALSE(MenuItemEnabled(IDM_HELP, IDM_HELP_INDEX));
    TheUser().pressKey(VK_F1);
    EXPECT_EQ(ShownHelpPanel(), -1);
  });
}

INSTANTIATE_TEST_SUITE_P(Strings, FeatureHelpWithoutItsString,
                         testing::Values(IDS_HELPTITLE, IDS_HELPLIBRARY), [](const auto& string) {
                           // The choice is good for these two ids only. A third would also be
                           // named "Library", and GoogleTest requires names to be unique within a
                           // suite.
                           return string.param == IDS_HELPTITLE ? "Title" : "Library";
                         });

// A library without the panels asked for: the help manager answers with an error.
TEST(FeatureHelp, FailedRequestsShowMessage13) {
  Scenario s;
  ::setenv("TESSARY_HELP_PATH", s.path("").c_str(), 1);
  // The library is valid, so help starts, but it holds only panel 2950. General help therefore
  // fails while Keys succeeds.
  WriteBytes(s.path("TESSARY.HLP"), "HELPLIB 1\n:panel 2950 Keys\nThe keys.\n");
  s.run({}, [&s] {
    ASSERT_TRUE(HelpAvailable());
    Choose(IDM_HELP_GENERAL);
    MessageBoxInfo box = WaitForMessageBox();
    EXPECT_EQ(box.text, "Failed to display help panel.");
    EXPECT_EQ(box.owner, Client());
    EXPECT_EQ(box.style, MB_ERROR);
    EXPECT_TRUE(s.driver().alarms().empty());
    Answer(MBID_OK);

    // One failed request must not switch help off for those that follow.
    Choose(IDM_HELP_KEYS);
    EXPECT_FALSE(ShownMessageBox());
    EXPECT_EQ(ShownHelpPanel(), PANEL_KEYS);

    Choose(IDM_CARD_FIND);
    PressDialogButton(WaitForDialog(IDD_FIND), IDC_HELP);
    box = WaitForMessageBox();
    EXPECT_EQ(box.text, "Failed to display help panel.");
    EXPECT_EQ(box.owner, Frame());
    // Exactly one alarm after two failures: the menu command failed silently over the client,
    // while the dialog's Help button sounds the alarm and puts its message over the frame.
    EXPECT_EQ(s.driver().alarms(), std::vector<ULONG>{WA_ERROR});
    Answer(MBID_OK);
    EXPECT_TRUE(HelpAvailable());
  });
}

TEST(FeatureHelp, TutorialIsAPlainNote) {
  Scenario s;
  s.run({}, [] {
    Command(IDM_HELP_TUTORIAL);
    MessageBoxInfo box = WaitForMessageBox();
    EXPECT_EQ(box.caption, "Tutorial");
    EXPECT_EQ(box.text, "Your tutorial can replace this message.");
    EXPECT_EQ(box.id, ID_TUTORIALBOX);
    EXPECT_EQ(box.style, MB_OK);
    EXPECT_EQ(box.owner, Client());
    EXPECT_EQ(box.buttons, std::vector<ULONG>{MBID_OK});
    Answer(MBID_OK);
  });
}

TEST(FeatureHelp, TutorialWithoutItsMessageOnlySoundsTheAlarm) {
  Scenario s;
  DamagedResources damaged;
  damaged.withoutMessage(IDMSG_YOURTUTORIAL).install();
  s.run({}, [&s] {
    Command(IDM_HELP_TUTORIAL);
    EXPECT_FALSE(ShownMessageBox());
    // With no text to show, the alarm is the only sign the user gets.
    EXPECT_EQ(s.driver().alarms(), std::vector<ULONG>{WA_ERROR});
  });
}

// Lists the command ids in the dialog's system menu from top to bottom. The entries are not in the
// FID_SYSMENU window itself: that holds one item, SC_SYSMENU, whose submenu has them, so the
// submenu's handle is fetched first and then walked by position.
std::vector<USHORT> SystemMenuItems(HWND dialog) {
  return Ask<std::vector<USHORT>>([dialog] {
    MENUITEM item{};
    WinSendMsg(WinWindowFromID(dialog, FID_SYSMENU), MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE),
               MPFROMP(&item));
    std::vector<USHORT> ids;
    const SHORT n = SHORT1FROMMR(WinSendMsg(item.hwndSubMenu, MM_QUERYITEMCOUNT, MPVOID, MPVOID));
    for (SHORT p = 0; p < n; ++p)
      ids.push_back(SHORT1FROMMR(
          WinSendMsg(item.hwndSubMenu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(p), MPVOID)));
    return ids;
  });
}

TEST(FeatureHelp, ProductInformationKeepsMoveAndCloseAndOnlyOkEndsIt) {
  Scenario s;
  s.run({}, [] {
    Choose(IDM_HELP_PRODUCTINFO);
    HWND about = WaitForDialog(IDD_PRODUCTINFO);
    // Order and length both count, so a leftover separator would fail this as surely as a leftover
    // command.
    EXPECT_EQ(SystemMenuItems(about), (std::vector<USHORT>{SC_MOVE, SC_CLOSE}));

    std::string font = Ask<std::string>([about] {
      char text[64] = "";
      ULONG found = 0;
      // ID_NONE is not unique to one control; WinWindowFromID gives the first child that has it.
      HWND name = WinWindowFromID(about, ID_NONE);
      WinQueryPresParam(name, PP_FONTNAMESIZE, 0, &found, sizeof text, text, 0);
      return std::string(text);
    });
    EXPECT_EQ(font, "24.Tms Rmn");

    // F1 in the dialog is answered through its help table: the OK button has the focus.
    PressDialogKey(about, VK_F1);
    EXPECT_EQ(ShownHelpPanel(), PANEL_PRODUCTINFO_OK);

    // Esc normally dismisses a dialog, so its staying visible shows that the key is ignored here;
    // Enter then presses OK.
    PressDialogKey(about, VK_ESC);
    EXPECT_TRUE(Inspect(about).visible);
    PressDialogKey(about, VK_ENTER);
    // A dialog that is hidden and one that is destroyed both count as ended. WinIsWindow comes
    // first so that visibility is not asked of a handle that no longer exists.
    EXPECT_FALSE(Ask<bool>([about] { return WinIsWindow(0, about) && WinIsWindowVisible(about); }));
  });
}

}  // namespace
}  // namespace scenario
