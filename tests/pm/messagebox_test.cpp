// Message boxes: the buttons each style asks for, the answers they give, Enter and Esc, and what
// a driver reads of the box.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "platform/null/automation.h"
#include "platform/null/automation_dialogs.h"
#include "platform/null/user.h"
#include "platform/null/windowfinder.h"
#include "platform/pm/input/userinput.h"
#include "tests/pm/support/dialogtesting.h"
#include "tests/pm/support/recorder.h"

using pm::automation::AnswerMessageBox;
using pm::automation::MessageBoxInfo;
using pm::automation::ShownMessageBox;
using pm::automation::WaitFor;
using pm::automation::WaitForMessageBox;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_pm::Recorder;

namespace {

// A box blocks the code that opened it, so each test here splits in two: Show runs WinMessageBox
// as the program, and a script answers the box from the driver's side. Values the script copies
// out are compared after Show has returned.
class MessageBoxes : public testing::Test {
 protected:
  void SetUp() override {
    Recorder::RegisterClass(ui.hab);
    owner = Recorder::instance().create("owner", HWND_DESKTOP, WS_VISIBLE);
    // The owner holds the focus before any box opens, which lets a test check that it comes back
    // when the box ends.
    WinSetFocus(HWND_DESKTOP, owner);
  }

  // Shows a box while the script acts on it; the script must see the box go by itself.
  ULONG Show(ULONG style, const std::function<void(const MessageBoxInfo&)>& script,
             HWND boxOwner = 0, PCSZ text = "Delete the current card?",
             PCSZ caption = "Tessary Warning") {
    // A default argument cannot name a member, so 0 stands for the fixture's owner. A test that
    // wants a box without a valid owner must therefore pass a stale handle, not 0.
    if (boxOwner == 0) boxOwner = owner;
    return static_cast<ULONG>(pm::automation::RunProgram(
        [&] {
          // The answer is kept while the message loop runs on, and becomes the result of
          // RunProgram once that loop ends.
          const ULONG answer = WinMessageBox(HWND_DESKTOP, boxOwner, text, caption, 1001, style);
          testing_pm::RunLoop(ui.hab);
          return static_cast<int>(answer);
        },
        [&] {
          // The script starts only when the box is up, so it can use the handle and the button
          // list at once. Keys are posted and may still be on their way when the script returns,
          // hence the second wait.
          const MessageBoxInfo box = WaitForMessageBox();
          script(box);
          WaitFor([] { return !ShownMessageBox().has_value(); }, "end of the message box");
        }));
  }

  testing_pm::UiThread ui;
  HWND owner = NULLHANDLE;
};

// One style with the buttons it must show, from first to last; the comparison is sensitive to
// their order.
struct StyleCase {
  ULONG style;
  std::vector<ULONG> buttons;
  ULONG enter;  // the default button
};

// The MB_DEFBUTTON rows move the default without changing the buttons: MB_YESNO alone defaults to
// Yes, with MB_DEFBUTTON2 to No. The last row asks for a third button where there is one, and the
// default stays on OK.
const StyleCase kStyles[] = {
    {MB_OK, {MBID_OK}, MBID_OK},
    {MB_OKCANCEL, {MBID_OK, MBID_CANCEL}, MBID_OK},
    {MB_RETRYCANCEL, {MBID_RETRY, MBID_CANCEL}, MBID_RETRY},
    {MB_ABORTRETRYIGNORE, {MBID_ABORT, MBID_RETRY, MBID_IGNORE}, MBID_ABORT},
    {MB_YESNO, {MBID_YES, MBID_NO}, MBID_YES},
    {MB_YESNOCANCEL | MB_QUERY, {MBID_YES, MBID_NO, MBID_CANCEL}, MBID_YES},
    {MB_CANCEL, {MBID_CANCEL}, MBID_CANCEL},
    {MB_ENTER, {MBID_ENTER}, MBID_ENTER},
    {MB_ENTERCANCEL, {MBID_ENTER, MBID_CANCEL}, MBID_ENTER},
    {MB_YESNO | MB_DEFBUTTON2, {MBID_YES, MBID_NO}, MBID_NO},
    {MB_YESNOCANCEL | MB_DEFBUTTON3, {MBID_YES, MBID_NO, MBID_CANCEL}, MBID_CANCEL},
    {MB_OK | MB_DEFBUTTON3, {MBID_OK}, MBID_OK},
};

TEST_F(MessageBoxes, EachStyleOffersItsButtonsAndEachButtonAnswersWithItsId) {
  for (const StyleCase& c : kStyles) {
    // An answer ends the box, so each button needs a box of its own: MB_ABORTRETRYIGNORE is shown
    // three times, and the whole table opens 23 boxes.
    for (ULONG button : c.buttons) {
      SCOPED_TRACE(testing::Message() << "style " << c.style << ", button " << button);
      std::vector<ULONG> offered;
      ULONG enter = 0;
      const ULONG answer = Show(c.style, [&](const MessageBoxInfo& box) {
        offered = box.buttons;
        enter = box.defaultButton;
        AnswerMessageBox(button);
      });
      EXPECT_EQ(answer, button);
      EXPECT_THAT(offered, ElementsAreArray(c.buttons));
      EXPECT_EQ(enter, c.enter);
    }
  }
}

struct KeyCase {
  const char* what;
  ULONG style;
  // Gets the handle of the open box and must lead to its end, since Show waits for that after the
  // script.
  std::function<void(HWND)> press;
  ULONG answer;
};

// Posts the key straight to the box, whatever has the focus. In WM_CHAR the high word of the
// second parameter carries the virtual key, and KC_VIRTUALKEY marks it as valid; the character in
// the low word stays 0.
void Press(HWND box, USHORT vk, USHORT modifiers = 0) {
  pm::automation::Act([box, vk, modifiers] {
    WinPostMsg(box, WM_CHAR, MPFROMSHORT(KC_VIRTUALKEY | modifiers), MPFROM2SHORT(0, vk));
  });
}

void CloseButton(HWND box) {
  pm::automation::User().clickCloseButton(box);
}

// The counterpart of Press for characters: KC_CHAR marks the low word as valid. The cast to UCHAR
// keeps a character above 127 from being sign-extended into the 16-bit field.
void Letter(HWND box, char c) {
  pm::automation::Act([box, c] {
    WinPostMsg(box, WM_CHAR, MPFROMSHORT(KC_CHAR), MPFROM2SHORT(static_cast<UCHAR>(c), 0));
  });
}

TEST_F(MessageBoxes, EnterGivesTheDefaultButtonALetterItsButtonEscAndCloseBackOut) {
  const KeyCase cases[] = {
      {"Enter", MB_YESNO | MB_DEFBUTTON2, [](HWND b) { Press(b, VK_ENTER); }, MBID_NO},
      {"Enter on the keypad", MB_OKCANCEL, [](HWND b) { Press(b, VK_NEWLINE); }, MBID_OK},
      {"Esc with Cancel", MB_YESNOCANCEL, [](HWND b) { Press(b, VK_ESC); }, MBID_CANCEL},
      {"Esc on a single button", MB_OK, [](HWND b) { Press(b, VK_ESC); }, MBID_OK},
      // Without a Cancel button the box is still backed out of, as Cancel.
      {"Esc on Yes and No", MB_YESNO | MB_QUERY, [](HWND b) { Press(b, VK_ESC); }, MBID_CANCEL},
      {"Alt+F4 on Yes and No", MB_YESNO, [](HWND b) { Press(b, VK_F4, KC_ALT); }, MBID_CANCEL},
      {"the close button on Yes and No", MB_YESNO, CloseButton, MBID_CANCEL},
      {"the close button with Cancel", MB_YESNOCANCEL, CloseButton, MBID_CANCEL},
      {"the close button on a single button", MB_OK, CloseButton, MBID_OK},
      {"F4 without Alt does nothing", MB_YESNO,
       [](HWND b) {
         // Had F4 alone closed the box, the answer would be Cancel, as in the Alt+F4 row, so the
         // Yes given here tells the two apart.
         Press(b, VK_F4);
         EXPECT_TRUE(ShownMessageBox().has_value());
         AnswerMessageBox(MBID_YES);
       },
       MBID_YES},
      {"a button's letter", MB_YESNOCANCEL, [](HWND b) { Letter(b, 'n'); }, MBID_NO},
      {"a letter of no button does nothing", MB_YESNO,
       [](HWND b) {
         // The box must outlive the 'q' for the 'Y' to answer it. The capital also shows that case
         // does not matter, as the row above uses a small 'n'.
         Letter(b, 'q');
         Letter(b, 'Y');
       },
       MBID_YES},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Show(c.style, [&](const MessageBoxInfo& box) { c.press(box.hwnd); }), c.answer);
  }
}

TEST_F(MessageBoxes, TheKeyboardReachesTheBoxThroughTheFocus) {
  EXPECT_EQ(Show(MB_YESNO,
                 [](const MessageBoxInfo& box) {
                   EXPECT_EQ(pm::automation::FocusWindow(), box.hwnd);
                   // Unlike Letter, this call names no window, so the 'n' can answer No only if
                   // the focus leads it to the box.
                   pm::automation::Act([] { pm::input::Key(KC_CHAR, 0, 'n'); });
                 }),
            MBID_NO);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), owner) << "the focus is given back";
}

TEST_F(MessageBoxes, ADriverReadsCaptionTextStyleAndIdAndTheOwnerWaitsDisabled) {
  MessageBoxInfo seen;
  // Starts as true so that the check for a disabled owner passes only if the script really read
  // the state while the box was up.
  bool ownerEnabled = true;
  Show(MB_WARNING | MB_OK, [&](const MessageBoxInfo& box) {
    seen = box;
    ownerEnabled = pm::automation::Inspect(owner).enabled;
    AnswerMessageBox(MBID_OK);
  });
  EXPECT_EQ(seen.caption, "Tessary Warning");
  EXPECT_EQ(seen.text, "Delete the current card?");
  EXPECT_EQ(seen.style, MB_WARNING | MB_OK);
  EXPECT_EQ(seen.id, 1001u);
  EXPECT_EQ(seen.owner, owner);
  EXPECT_FALSE(ownerEnabled);
  // Disabling lasts only as long as the box: once Show has returned, the owner takes input again.
  EXPECT_TRUE(WinIsWindowEnabled(owner));
}

TEST_F(MessageBoxes, ABoxWithoutTextOrCaptionOrAValidOwnerStillWorks) {
  // A destroyed window gives a handle that is not 0, so Show passes it on unchanged instead of
  // putting in its own owner.
  const HWND gone = Recorder::instance().create("gone");
  WinDestroyWindow(gone);
  MessageBoxInfo seen;
  const ULONG answer = Show(
      MB_OK | MB_WARNING,
      [&](const MessageBoxInfo& box) {
        seen = box;
        AnswerMessageBox(MBID_OK);
      },
      gone, nullptr, nullptr);
  EXPECT_EQ(answer, MBID_OK);
  EXPECT_EQ(seen.owner, NULLHANDLE) << "over the desktop";
  EXPECT_EQ(seen.text, "");
  // A null caption is replaced by a default title, whereas a null text simply reads as empty.
  EXPECT_EQ(seen.caption, "Error");
}

TEST_F(MessageBoxes, TheHelpButtonAsksTheOwnerForHelpAndLeavesTheBoxOpen) {
  const ULONG answer = Show(MB_OK | MB_HELP, [](const MessageBoxInfo&) {
    // Help is answered like any other button but does not end the box, so a second answer is
    // needed for Show to return.
    AnswerMessageBox(MBID_HELP);
    EXPECT_TRUE(ShownMessageBox().has_value());
    AnswerMessageBox(MBID_OK);
  });
  EXPECT_EQ(answer, MBID_OK);
  // Exactly one WM_HELP reaches the owner, with the button's id as its first parameter, and it is
  // sent rather than posted.
  EXPECT_THAT(Recorder::instance().deliveries({WM_HELP}),
              ElementsAre(testing_pm::Delivery{"owner", WM_HELP, MBID_HELP, "sent"}));
}

TEST(MessageBoxWithoutQueue, AThreadWithoutAQueueGetsAnError) {
  testing_pm::UiThread ui;
  ULONG answer = 0;
  // A message queue belongs to one thread, so a new thread that calls only WinInitialize has none.
  // Joining before the check makes the write to answer visible here.
  std::thread([&] {
    const HAB hab = WinInitialize(0);
    answer = WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "text", "caption", 0, MB_OK);
    WinTerminate(hab);
  }).join();
  EXPECT_EQ(answer, MBID_ERROR);
}

}  // namespace
