// The dialog manager: dialogs made from templates, their first focus, the modal run and its
// end, the modeless dialog that hides and comes back, and the keys a dialog answers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "platform/null/automation.h"
#include "platform/null/automation_dialogs.h"
#include "platform/null/user.h"
#include "platform/null/windowfinder.h"
#include "platform/pm/dialog/table.h"
#include "tests/pm/support/dialogtesting.h"
#include "tests/pm/support/recorder.h"

using pm::automation::Act;
using pm::automation::Ask;
using pm::automation::DialogItemText;
using pm::automation::IsChecked;
using pm::automation::PressDialogButton;
using pm::automation::PressDialogChar;
using pm::automation::PressDialogKey;

using pm::automation::TypeIntoField;
using pm::automation::WaitFor;
using pm::automation::WaitForDialog;
using testing::ElementsAre;
using testing_pm::DialogLog;
using testing_pm::DialogMessage;
using testing_pm::Recorder;
using testing_pm::UiThread;

namespace {

constexpr USHORT kForm = 10;    // visible from the start, as modeless dialogs are
constexpr USHORT kHidden = 20;  // shown by the modal run
constexpr USHORT kName = 11;
constexpr USHORT kCase = 12;
// A push button that ends a modal run makes its id the result, so kGo and kOther must differ from
// each other and from DID_CANCEL for the tests to tell the endings apart.
constexpr USHORT kGo = 13;
constexpr USHORT kOther = 14;
constexpr USHORT kHelp = 3;

// A named object because the table below stores its address, not its value.
const ULONG kWhite = 0x00FFFFFF;
const PresParamDef kWhiteFrame[] = {{PP_BACKGROUNDCOLOR, sizeof kWhite, &kWhite}};

// The order is part of what is tested: it is the order of the windows and of the Tab key. The
// static text stands right before the entry field, so that its mnemonic leads there. The help
// button has no WS_TABSTOP and is skipped by Tab. Positions and sizes are in dialog units,
// relative to the dialog.
const DlgItemDef kItems[] = {
    {WC_STATIC, 0xFFFF, "~Name:", SS_TEXT | DT_MNEMONIC | WS_GROUP | WS_VISIBLE, 4, 40, 30, 8,
     nullptr, 0},
    {WC_ENTRYFIELD, kName, "", ES_MARGIN | WS_TABSTOP | WS_VISIBLE, 40, 40, 50, 8, nullptr, 0},
    {WC_BUTTON, kCase, "Case ~sensitive", BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 4, 26, 80, 10,
     nullptr, 0},
    {WC_BUTTON, kGo, "~Go", BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_VISIBLE, 4, 4, 30, 14,
     nullptr, 0},
    {WC_BUTTON, kOther, "~Other", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 36, 4, 30, 14, nullptr,
     0},
    {WC_BUTTON, kHelp, "Help", BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS | WS_VISIBLE, 68, 4, 30,
     14, nullptr, 0},
};

constexpr ULONG kFrameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;
// Both templates share the same controls. The first one also carries a white background, and a
// test compares its address with the one the dialog remembers, so it has to stay at index 0.
const DlgTemplateDef kDialogs[] = {
    {kForm, "Form", kFrameFlags, WS_VISIBLE, 10, 20, 100, 60, kItems, std::size(kItems),
     kWhiteFrame, std::size(kWhiteFrame)},
    {kHidden, "Hidden form", kFrameFlags, 0, 10, 20, 100, 60, kItems, std::size(kItems), nullptr,
     0},
};
// Pairs of a table and its length; only the dialog table is filled, as these tests load nothing
// else.
const ResourceSet kResources{
    nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, kDialogs, std::size(kDialogs),
    nullptr, 0, nullptr, 0, nullptr, 0};

// The plain function that WinLoadDlg and WinDlgBox take as dialog procedure. It passes each
// message to DialogLog, where a test can read it back or install a handler of its own with
// onMessage.
MRESULT LogDlg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return DialogLog::LoggingDlgProc(hwnd, msg, mp1, mp2);
}

USHORT IdOf(HWND hwnd) {
  return WinQueryWindowUShort(hwnd, QWS_ID);
}

class Dialogs : public testing::Test {
 protected:
  void SetUp() override {
    Recorder::RegisterClass(ui.hab);
    owner = Recorder::instance().create("owner", HWND_DESKTOP, WS_VISIBLE);
    // Dialogs are placed relative to the owner, so this fixed corner at 100, 50 is the base of the
    // positions checked later.
    WinSetWindowPos(owner, NULLHANDLE, 100, 50, 300, 200, SWP_MOVE | SWP_SIZE);
    // Gives the focus a known place before a dialog opens, so a test can check that it returns
    // there.
    WinSetFocus(HWND_DESKTOP, owner);
  }

  // Runs the dialog modally while the script acts; the script must see it end by itself, while
  // the program's own loop runs on.
  ULONG RunModal(const std::function<void(HWND)>& script) {
    // The first function is the program and the second is the script that plays the user. The
    // program's result comes back as an int, so the dialog's result is converted on the way out
    // and back again.
    const int result = pm::automation::RunProgram(
        [&] {
          const ULONG r = WinDlgBox(HWND_DESKTOP, owner, LogDlg, 0, kHidden, nullptr);
          testing_pm::RunLoop(ui.hab);  // the program goes on until the script is done
          return static_cast<int>(r);
        },
        [&] {
          const HWND dialog = WaitForDialog(kHidden);
          script(dialog);
          // The script may not finish earlier: its end also ends the program's loop, and a dialog
          // closed by that would look like one that ended by itself.
          WaitFor([&] { return !WinIsWindow(NULLHANDLE, dialog); }, "end of the dialog");
        });
    return static_cast<ULONG>(result);
  }

  // Loads the visible dialog as a modeless one while the script acts on it.
  void RunModeless(const std::function<void(HWND)>& script) {
    pm::automation::RunProgram(
        [&] {
          // Returns while the dialog is still open, so the loop below has to serve its messages.
          // Its result is not needed, as the script finds the dialog by id.
          WinLoadDlg(HWND_DESKTOP, owner, LogDlg, 0, kForm, nullptr);
          testing_pm::RunLoop(ui.hab);
          return 0;
        },
        [&] { script(WaitForDialog(kForm)); });
  }

  // Gets the resources at construction, so the templates can be found under module 0 from the
  // first load on.
  UiThread ui{&kResources};
  HWND owner = NULLHANDLE;
};

TEST_F(Dialogs, LoadMakesTheTemplatesWindowsAndGivesTheFirstTabStopTheFocus) {
  int params = 0;
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner, LogDlg, 0, kForm, &params);
  ASSERT_NE(dialog, NULLHANDLE);

  const pm::automation::WindowInfo frame = pm::automation::Inspect(dialog);
  EXPECT_EQ(frame.className, WC_FRAME);
  EXPECT_EQ(frame.id, kForm);
  EXPECT_TRUE(frame.visible);
  EXPECT_EQ(frame.owner, owner);
  // Two pels a dialog unit, from the owner's lower-left corner.
  EXPECT_EQ(frame.x, 100 + 20);
  // The template's 20 units from the bottom are 40 pels above the owner's 50. In the same way 100
  // by 60 units give the 200 by 120 checked below.
  EXPECT_EQ(frame.y, 50 + 40);
  EXPECT_EQ(frame.cx, 200);
  EXPECT_EQ(frame.cy, 120);
  EXPECT_EQ(pm::automation::TextOf(dialog), "Form");
  ULONG background = 0;
  // QPF_NOINHERIT leaves the owners out of the search, so the colour found must come from the
  // template's own parameters.
  EXPECT_EQ(WinQueryPresParam(dialog, PP_BACKGROUNDCOLOR, 0, nullptr, sizeof background,
                              &background, QPF_NOINHERIT),
            sizeof background);
  EXPECT_EQ(background, kWhite);

  const HWND name = WinWindowFromID(dialog, kName);
  const pm::automation::WindowInfo field = pm::automation::Inspect(name);
  EXPECT_EQ(field.className, WC_ENTRYFIELD);
  // Relative to the dialog, at two pels a unit again: 40, 40 and 50 by 8 units become 80, 80 and
  // 100 by 16.
  EXPECT_EQ(field.x, 80);
  EXPECT_EQ(field.y, 80);
  EXPECT_EQ(field.cx, 100);
  EXPECT_EQ(field.cy, 16);
  // Compared by address: the dialog and its controls remember the template entries they were made
  // from, not copies.
  EXPECT_EQ(pm::DialogTemplateOf(dialog), &kDialogs[0]);
  EXPECT_EQ(pm::DialogItemTemplateOf(name), &kItems[1]);

  // The controls follow one another as in the template.
  std::vector<USHORT> order;
  for (HWND child = WinWindowFromID(dialog, kName); child; child = WinQueryWindow(child, QW_NEXT)) {
    order.push_back(IdOf(child));
  }
  EXPECT_THAT(order, ElementsAre(kName, kCase, kGo, kOther, kHelp));
  // The loop above starts at the entry field and cannot see the static text, so its place in front
  // is checked separately. 0xFFFF is the id the template gives that text.
  EXPECT_EQ(IdOf(WinQueryWindow(name, QW_PREV)), 0xFFFF);

  const auto received = DialogLog::instance().received({WM_INITDLG});
  ASSERT_EQ(received.size(), 1u);
  // WM_INITDLG brings the control that is about to get the focus, here the first tab stop, and the
  // pointer given to WinLoadDlg.
  EXPECT_EQ(received[0].mp1, name);
  EXPECT_EQ(received[0].mp2, static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(&params)));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), name);
}

TEST_F(Dialogs, AProcedureThatSetsTheFocusInInitDlgKeepsIt) {
  // Returning TRUE says that the procedure has placed the focus itself. With FALSE the dialog
  // manager would go on to give it to the first tab stop.
  DialogLog::instance().onMessage(WM_INITDLG, [](HWND dialog, MPARAM, MPARAM) {
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, kOther));
    return MRFROMLONG(TRUE);
  });
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner, LogDlg, 0, kForm, nullptr);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dialog, kOther));
}

TEST_F(Dialogs, UnknownTemplatesAndGoneDialogsGiveDefinedResults) {
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, owner, LogDlg, 0, 999, nullptr), NULLHANDLE);
  // The template exists, but not in module 7.
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, owner, LogDlg, 7, kForm, nullptr), NULLHANDLE);
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, LogDlg, 0, 999, nullptr), DID_ERROR);
  EXPECT_FALSE(WinDismissDlg(owner, DID_OK)) << "not a dialog";
  EXPECT_EQ(WinProcessDlg(owner), DID_ERROR);

  const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner, LogDlg, 0, kForm, nullptr);
  // Starts with a text, so that the comparison shows the failed query wrote an empty string and
  // did not leave the buffer alone.
  char buffer[8] = "x";
  EXPECT_EQ(WinQueryDlgItemText(dialog, 4242, sizeof buffer, buffer), 0u);
  EXPECT_STREQ(buffer, "");
  // From here on the handle names a window that is gone, and each call has to report a failure of
  // its own kind: null, FALSE, 0 or DID_ERROR.
  ASSERT_TRUE(WinDestroyWindow(dialog));
  EXPECT_EQ(WinSendDlgItemMsg(dialog, kCase, BM_QUERYCHECK, nullptr, nullptr), nullptr);
  EXPECT_FALSE(WinSetDlgItemText(dialog, kName, "Smith"));
  EXPECT_EQ(WinQueryDlgItemText(dialog, kName, sizeof buffer, buffer), 0u);
  EXPECT_FALSE(WinDismissDlg(dialog, DID_OK));
  EXPECT_EQ(WinProcessDlg(dialog), DID_ERROR);
  EXPECT_EQ(pm::DialogTemplateOf(dialog), nullptr);
}

TEST_F(Dialogs, ItemsAreReachedByTheirIds) {
  const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner, LogDlg, 0, kForm, nullptr);
  EXPECT_TRUE(WinSetDlgItemText(dialog, kName, "Smith"));
  // Room for three characters and the terminating zero. The query returns the 3 it copied, not the
  // 5 of "Smith".
  char buffer[4];
  EXPECT_EQ(WinQueryDlgItemText(dialog, kName, sizeof buffer, buffer), 3u);
  EXPECT_STREQ(buffer, "Smi");
  WinSendDlgItemMsg(dialog, kCase, BM_SETCHECK, MPFROMSHORT(1), nullptr);
  EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dialog, kCase, BM_QUERYCHECK, nullptr, nullptr)), 1);
}

// One way for the user to end a modal dialog and the result WinDlgBox must return for it.
struct EndingCase {
  const char* what;
  std::function<void(HWND)> act;
  ULONG result;
};

TEST_F(Dialogs, TheModalRunEndsWithTheResultOfWhatTheUserDid) {
  const EndingCase cases[] = {
      {"Enter presses the default button", [](HWND d) { PressDialogKey(d, VK_ENTER); }, kGo},
      {"Esc cancels", [](HWND d) { PressDialogKey(d, VK_ESC); }, DID_CANCEL},
      {"Close from the system menu cancels",
       [](HWND d) { pm::automation::User().chooseSystemMenuItem(d, SC_CLOSE); }, DID_CANCEL},
      {"Alt+F4 cancels", [](HWND d) { PressDialogKey(d, VK_F4, KC_ALT); }, DID_CANCEL},
      {"a pressed button ends with its id", [](HWND d) { PressDialogButton(d, kOther); }, kOther},
      {"Alt and a button's mnemonic press it", [](HWND d) { PressDialogChar(d, 'o', KC_ALT); },
       kOther},
      {"Enter presses the focused push button",
       [](HWND d) {
         // From the entry field, three Tabs pass the check box and Go and stop at Other. Enter
         // then presses Other, although Go is the default button.
         for (int i = 0; i < 3; ++i)
           PressDialogKey(d, VK_TAB);
         PressDialogKey(d, VK_ENTER);
       },
       kOther},
  };
  // The cases share one owner, so each run has to leave it enabled and with the focus, or the
  // following cases would start from a different state.
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.what);
    const HWND focusBefore = WinQueryFocus(HWND_DESKTOP);
    EXPECT_EQ(RunModal(c.act), c.result);
    EXPECT_TRUE(WinIsWindowEnabled(owner));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), focusBefore);
  }
}

TEST_F(Dialogs, TheOwnerIsDisabledWhileTheModalDialogRuns) {
  bool ownerEnabled = true;
  RunModal([&](HWND dialog) {
    // Read while the dialog is up and checked after the run, when the owner must already be
    // enabled again.
    ownerEnabled = pm::automation::Inspect(owner).enabled;
    EXPECT_TRUE(pm::IsModalDialog(dialog));
    PressDialogKey(dialog, VK_ESC);
  });
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(WinIsWindowEnabled(owner));
}

TEST_F(Dialogs, TheModalRunServesAnotherThreadsSends) {
  constexpr ULONG UM_PING = WM_USER + 7;
  // Answers with the number plus one, so 41 must come back as 42; a send that failed with 0 could
  // not pass for an answer.
  Recorder::instance().onMessage(
      owner, UM_PING, [](MPARAM mp1, MPARAM) { return MRFROMLONG(LONGFROMMP(mp1) + 1); });
  std::atomic<bool> dialogEnded{false};
  ULONG answer = 0;
  const int result = pm::automation::RunProgram(
      [&] {
        const ULONG r = WinDlgBox(HWND_DESKTOP, owner, LogDlg, 0, kHidden, nullptr);
        dialogEnded = true;
        testing_pm::RunLoop(ui.hab);
        return static_cast<int>(r);
      },
      [&] {
        const HWND dialog = WaitForDialog(kHidden);
        // A send from another thread blocks until the owner's thread handles it. That thread is
        // inside WinDlgBox, so the join returns only if the modal loop serves such sends.
        std::thread sender(
            [&] { answer = LONGFROMMR(WinSendMsg(owner, UM_PING, MPFROMLONG(41), nullptr)); });
        sender.join();
        // Shows that the answer came during the modal run and not from the program's loop after
        // it.
        EXPECT_FALSE(dialogEnded);
        PressDialogKey(dialog, VK_ESC);
        WaitFor([&] { return dialogEnded.load(); }, "end of the dialog");
      });
  EXPECT_EQ(answer, 42u);
  EXPECT_EQ(static_cast<ULONG>(result), DID_CANCEL);
  EXPECT_THAT(Recorder::instance().deliveries({UM_PING}),
              ElementsAre(testing_pm::Delivery{"owner", UM_PING, 41, "sent across"}));
}

TEST_F(Dialogs, QuitDuringTheModalRunCancelsItAndReachesTheLoopOutside) {
  bool quitReposted = false;
  const int result = pm::automation::RunProgram(
      [&] {
        const ULONG r = WinDlgBox(HWND_DESKTOP, owner, LogDlg, 0, kHidden, nullptr);
        // The modal loop took the WM_QUIT, so it has to put one back for the loop outside. The
        // peek removes it to check it.
        QMSG qmsg{};
        quitReposted =
            WinPeekMsg(ui.hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE) && qmsg.msg == WM_QUIT;
        // With the quit taken out, this loop goes on while the script finishes; otherwise
        // WinGetMsg would return FALSE at once.
        while (WinGetMsg(ui.hab, &qmsg, NULLHANDLE, 0, 0))
          WinDispatchMsg(ui.hab, &qmsg);
        return static_cast<int>(r);
      },
      [&] {
        const HWND dialog = WaitForDialog(kHidden);
        WinPostMsg(owner, WM_QUIT, nullptr, nullptr);
        WaitFor([&] { return !WinIsWindow(NULLHANDLE, dialog); }, "end of the dialog");
      });
  EXPECT_EQ(static_cast<ULONG>(result), DID_CANCEL);
  EXPECT_TRUE(quitReposted);
}

TEST_F(Dialogs, ADialogDismissedWhileItIsSetUpEndsAtOnceUnseen) {
  DialogLog::instance().onMessage(WM_INITDLG, [](HWND dialog, MPARAM, MPARAM) {
    // Dismissed before the modal run has begun. The result 7 is no control's id, so it can only
    // come from here.
    WinDismissDlg(dialog, 7);
    return MRFROMLONG(FALSE);
  });
  bool everShown = false;
  // Notes whether the dialog was ever shown and then passes the message on, so that logging does
  // not change what the dialog does.
  DialogLog::instance().onMessage(WM_SHOW, [&](HWND dialog, MPARAM mp1, MPARAM mp2) {
    everShown = everShown || LONGFROMMP(mp1);
    return WinDefDlgProc(dialog, WM_SHOW, mp1, mp2);
  });
  // Uses the template with WS_VISIBLE, which would appear by itself if the early dismissal were
  // not respected. The script is empty, as there is nothing for a user to act on.
  EXPECT_EQ(
      pm::automation::RunProgram(
          [&] {
            return static_cast<int>(WinDlgBox(HWND_DESKTOP, owner, LogDlg, 0, kForm, nullptr));
          },
          [] {}),
      7);
  EXPECT_FALSE(everShown);
}

TEST_F(Dialogs, CloseHidesAModelessDialogThatComesBackWithItsContents) {
  RunModeless([&](HWND dialog) {
    TypeIntoField(dialog, kName, "Smith");
    // Checks the box and gives it the focus, which the dialog has to remember while it is hidden.
    PressDialogButton(dialog, kCase);
    // The window must still exist but be invisible afterwards: closing a modeless dialog hides it
    // and destroys nothing.
    Act([dialog] { WinPostMsg(dialog, WM_CLOSE, nullptr, nullptr); });
    EXPECT_TRUE(WinIsWindow(NULLHANDLE, dialog));
    EXPECT_FALSE(pm::automation::Inspect(dialog).visible);
    EXPECT_NE(pm::automation::FocusWindow(), WinWindowFromID(dialog, kCase)) << "focus left";

    // Shown again and given the focus, as the program's commands do.
    Act([dialog] {
      WinShowWindow(dialog, TRUE);
      WinSetFocus(HWND_DESKTOP, dialog);
    });
    EXPECT_TRUE(pm::automation::Inspect(dialog).visible);
    EXPECT_EQ(DialogItemText(dialog, kName), "Smith");
    EXPECT_TRUE(IsChecked(dialog, kCase));
    EXPECT_EQ(pm::automation::FocusWindow(), WinWindowFromID(dialog, kCase))
        << "the control that had the focus has it again";

    PressDialogKey(dialog, VK_ESC);
    EXPECT_FALSE(pm::automation::Inspect(dialog).visible);
    EXPECT_TRUE(WinIsWindow(NULLHANDLE, dialog));
  });
  // The single command comes from Esc, marked as neither a button's nor the pointer's. Pressing
  // the check box and the posted WM_CLOSE sent none.
  EXPECT_THAT(DialogLog::instance().received({WM_COMMAND}),
              ElementsAre(DialogMessage{WM_COMMAND, DID_CANCEL, MAKEULONG(CMDSRC_OTHER, FALSE)}));
}

TEST_F(Dialogs, PuttingAModelessDialogAwayGivesTheFocusBackWhereItWas) {
  const HWND field = Recorder::instance().create("field", owner, WS_VISIBLE);
  WinSetFocus(HWND_DESKTOP, field);
  RunModeless([&](HWND dialog) {
    EXPECT_EQ(pm::automation::FocusWindow(), WinWindowFromID(dialog, kName));
    PressDialogKey(dialog, VK_ESC);
    EXPECT_EQ(pm::automation::FocusWindow(), field) << "Esc";

    // Giving the dialog the focus again makes it note anew where the focus was, so the next close
    // also leads back to the field.
    Act([dialog] {
      WinShowWindow(dialog, TRUE);
      WinSetFocus(HWND_DESKTOP, dialog);
    });
    pm::automation::User().chooseSystemMenuItem(dialog, SC_CLOSE);
    EXPECT_FALSE(pm::automation::Inspect(dialog).visible);
    EXPECT_EQ(pm::automation::FocusWindow(), field) << "Close";

    // A window hidden meanwhile gets nothing: the owner's window takes the focus.
    Act([dialog, field] {
      // The order matters: the dialog takes the focus from the field first, and only then is the
      // field hidden. So the window it remembers is one that can no longer take the focus.
      WinShowWindow(dialog, TRUE);
      WinSetFocus(HWND_DESKTOP, dialog);
      WinShowWindow(field, FALSE);
    });
    PressDialogKey(dialog, VK_ESC);
    EXPECT_EQ(pm::automation::FocusWindow(), owner) << "hidden";
  });
}

TEST_F(Dialogs, ACancelThatPostsCloseEndsHiddenAfterOneClose) {
  // Replaces the default handling of a cancel, which would hide the dialog itself. Here the hiding
  // has to come from the posted WM_CLOSE; other commands still take the default way.
  DialogLog::instance().onMessage(WM_COMMAND, [](HWND dialog, MPARAM mp1, MPARAM mp2) {
    if (SHORT1FROMMP(mp1) != DID_CANCEL) return WinDefDlgProc(dialog, WM_COMMAND, mp1, mp2);
    WinPostMsg(dialog, WM_CLOSE, nullptr, nullptr);
    return MRFROMLONG(0);
  });
  RunModeless([&](HWND dialog) {
    PressDialogKey(dialog, VK_ESC);
    EXPECT_FALSE(pm::automation::Inspect(dialog).visible);
    EXPECT_TRUE(WinIsWindow(NULLHANDLE, dialog));
  });
  // Exactly one: hiding the dialog in answer to WM_CLOSE must not lead to another.
  EXPECT_EQ(DialogLog::instance().received({WM_CLOSE}).size(), 1u);
}

TEST_F(Dialogs, TheHelpButtonAndF1SendHelpInsteadOfACommand) {
  RunModeless([&](HWND dialog) {
    const HWND focus = pm::automation::FocusWindow();
    PressDialogButton(dialog, kHelp);
    EXPECT_EQ(pm::automation::FocusWindow(), focus) << "a help button takes no focus";
    PressDialogKey(dialog, VK_F1);
    EXPECT_TRUE(pm::automation::Inspect(dialog).visible);
  });
  // The button comes first and names itself as source with the pointer flag set. For F1 only the
  // message is compared. No WM_COMMAND may stand between or after them.
  EXPECT_THAT(DialogLog::instance().received({WM_HELP, WM_COMMAND}),
              ElementsAre(DialogMessage{WM_HELP, kHelp, MAKEULONG(CMDSRC_PUSHBUTTON, TRUE)},
                          testing::Field(&DialogMessage::msg, WM_HELP)));
}

// One key and the control that must have the focus after it. The steps run in order on one dialog,
// so each starts where the one before ended.
struct KeyStep {
  const char* what;
  std::function<void(HWND)> press;
  USHORT focusId;
};

TEST_F(Dialogs, TabAndMnemonicsMoveTheFocusAsTheTemplateOrders) {
  // Swallows commands, because the default handling of Go would put the dialog away in the middle
  // of the test. They are still logged.
  DialogLog::instance().onMessage(WM_COMMAND, [](HWND, MPARAM, MPARAM) { return MRFROMLONG(0); });
  const KeyStep steps[] = {
      {"Tab", [](HWND d) { PressDialogKey(d, VK_TAB); }, kCase},
      {"Tab", [](HWND d) { PressDialogKey(d, VK_TAB); }, kGo},
      {"Tab", [](HWND d) { PressDialogKey(d, VK_TAB); }, kOther},
      {"Tab skips the help button and the static text and wraps",
       [](HWND d) { PressDialogKey(d, VK_TAB); }, kName},
      {"Shift+Tab", [](HWND d) { PressDialogKey(d, VK_TAB, KC_SHIFT); }, kOther},
      {"Back tab", [](HWND d) { PressDialogKey(d, VK_BACKTAB); }, kGo},
      {"Alt+N reaches the field after the static text",
       [](HWND d) { PressDialogChar(d, 'n', KC_ALT); }, kName},
      {"Alt+S toggles the check box and gives it the focus",
       [](HWND d) { PressDialogChar(d, 's', KC_ALT); }, kCase},
  };
  RunModeless([&](HWND dialog) {
    for (const KeyStep& step : steps) {
      step.press(dialog);
      EXPECT_EQ(IdOf(pm::automation::FocusWindow()), step.focusId) << step.what;
    }
    // The box was clear at the start and Alt+S came once, so it is checked. Moving the focus with
    // Tab alone must not toggle it or send a command.
    EXPECT_TRUE(IsChecked(dialog, kCase));
    EXPECT_TRUE(DialogLog::instance().received({WM_COMMAND}).empty());

    // A plain letter reaches the dialog only from a control that does not type it.
    PressDialogChar(dialog, 'g');
    // The first "g" came from the check box and pressed Go without moving the focus there. So one
    // step back leads to the entry field, where the second "g" is typed as text.
    PressDialogKey(dialog, VK_TAB, KC_SHIFT);
    PressDialogChar(dialog, 'g');
    EXPECT_EQ(DialogItemText(dialog, kName), "g");
  });
  // One command for two letters: the one typed into the field did not press the button.
  EXPECT_THAT(DialogLog::instance().received({WM_COMMAND}),
              ElementsAre(testing::Field(&DialogMessage::mp1, kGo)));
}

}  // namespace
