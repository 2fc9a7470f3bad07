// The dialog controls on their own: the entry field's limit, editing and notices, the
// combination box's list and selection, and the buttons' presses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pm/clipboard/clipboard.h"
#include "platform/pm/clipboard/clipboardstore.h"
#include "platform/pm/controls/button.h"
#include "platform/pm/controls/combobox.h"
#include "platform/pm/controls/controlsupport.h"
#include "platform/pm/input/userinput.h"
#include "tests/pm/support/dialogtesting.h"
#include "tests/pm/support/recorder.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_pm::Delivery;
using testing_pm::Recorder;

namespace {

constexpr USHORT kField = 21;
constexpr USHORT kBox = 22;
constexpr USHORT kButton = 23;

class Controls : public testing::Test {
 protected:
  // The owner is a Recorder window, so the notices that controls send it and the commands they
  // post can be compared afterwards. The class has to be registered before a window of it is made.
  void SetUp() override {
    Recorder::RegisterClass(ui.hab);
    owner = Recorder::instance().create("owner", HWND_DESKTOP, WS_VISIBLE);
  }

  // Makes a visible control whose parent and owner are both the recording window. Place and size
  // are the same for each control, because these tests look at texts and messages and not at
  // layout.
  HWND Make(PCSZ className, USHORT id, ULONG style, PCSZ text = "") {
    return WinCreateWindow(owner, className, text, style | WS_VISIBLE, 0, 0, 50, 10, owner,
                           HWND_BOTTOM, id, nullptr, nullptr);
  }

  // The user's keys at the focus window, dispatched.
  void Key(USHORT vk, USHORT modifiers = 0) {
    // A virtual key carries no character code, hence the 0. Tests that need Ctrl or Alt with a
    // letter call pm::input::Key themselves with KC_CHAR.
    pm::input::Key(static_cast<USHORT>(KC_VIRTUALKEY | modifiers), vk, 0);
    testing_pm::Drain(ui.hab);
  }
  void Type(const std::string& text) {
    pm::input::Type(text);
    testing_pm::Drain(ui.hab);
  }

  // Gives the recorded deliveries of one message in order. It serves for WM_CONTROL notices and
  // also for WM_CHAR, to see which keys a control handed on.
  std::vector<Delivery> Notices(ULONG msg) {
    return Recorder::instance().deliveries(std::vector<ULONG>{msg});
  }

  // Built before SetUp runs, which needs its hab. Its driver also records the alarms.
  testing_pm::UiThread ui;
  HWND owner = NULLHANDLE;
};

// EM_QUERYSEL packs both ends into one result, the start in the low half and the end in the high
// half. The start is the smaller one even when the selection was made backwards.
USHORT SelStart(HWND field) {
  return SHORT1FROMMR(WinSendMsg(field, EM_QUERYSEL, nullptr, nullptr));
}
USHORT SelEnd(HWND field) {
  return SHORT2FROMMR(WinSendMsg(field, EM_QUERYSEL, nullptr, nullptr));
}

// One row of the limit test: set the limit, set the text, select, type, paste, compare. Selection
// ends are offsets between characters, so 1 to 3 in "Abcde" covers "bc".
struct LimitCase {
  const char* what;
  USHORT limit;  // 0: the field's own limit
  const char* before;
  USHORT selStart, selEnd;
  const char* typed;      // typed over the selection; nullptr for none
  const char* clipboard;  // pasted over the selection; nullptr for none
  const char* after;
};

// These strings own the characters that the last row of kLimitCases points to, so they must live
// as long as the table and be defined above it: globals in one file are initialized in order. A
// limit of 256 also does not fit in one byte, so a field that kept it in eight bits would fail
// that row.
const std::string kLongText(300, 'x');
const std::string kLongTextCut(256, 'x');

// Room is counted after the selection is taken out. In "Abcde" with "bc" selected and a limit of
// 5, three characters stay, so two of "XYZ" fit and the result is "AXYde". When pasting at the end
// of "Ab", three of "cdefg" fit.
const LimitCase kLimitCases[] = {
    {"setting a text longer than the default 32 bytes", 0, "Abcdefghijklmnopqrstuvwxyz0123456789",
     0, 0, nullptr, nullptr, "Abcdefghijklmnopqrstuvwxyz012345"},
    {"setting a text longer than the limit", 5, "Abcdefgh", 0, 0, nullptr, nullptr, "Abcde"},
    {"typing past the limit", 5, "", 0, 0, "Abcdefgh", nullptr, "Abcde"},
    {"typing over a selection at the limit", 5, "Abcde", 1, 3, "XYZ", nullptr, "AXYde"},
    {"pasting more than fits", 5, "Ab", 2, 2, nullptr, "cdefg", "Abcde"},
    {"pasting the first line only", 20, "", 0, 0, nullptr, "one\ntwo", "one"},
    {"typing past a limit of 256", 256, "", 0, 0, kLongText.c_str(), nullptr, kLongTextCut.c_str()},
};

TEST_F(Controls, TheEntryFieldsTextNeverExceedsItsLimit) {
  for (const LimitCase& c : kLimitCases) {
    SCOPED_TRACE(c.what);
    const HWND field = Make(WC_ENTRYFIELD, kField, WS_TABSTOP);
    // Comes before the text, so that the rows that set a long text test the cut made by
    // WinSetWindowText and not the one made by lowering the limit.
    if (c.limit != 0) WinSendMsg(field, EM_SETTEXTLIMIT, MPFROMSHORT(c.limit), nullptr);
    WinSetWindowText(field, c.before);
    // The simulated keys go to the focus window, so without this the typing and pasting would miss
    // the field.
    WinSetFocus(HWND_DESKTOP, field);
    WinSendMsg(field, EM_SETSEL, MPFROM2SHORT(c.selStart, c.selEnd), nullptr);
    if (c.typed != nullptr) Type(c.typed);
    if (c.clipboard != nullptr) {
      pm::SetClipboardText(c.clipboard);
      // Shift+Insert is the paste key; the text has to be on the clipboard before it is pressed.
      Key(VK_INSERT, KC_SHIFT);
    }
    EXPECT_EQ(pm::QueryText(field), c.after);
    // Each row starts with a fresh field, so a limit or selection from the row before cannot leak
    // into the next one.
    WinDestroyWindow(field);
  }
}

TEST_F(Controls, ShrinkingTheLimitCutsTheTextAndAFullFieldRefusesWithAnAlarm) {
  const HWND field = Make(WC_ENTRYFIELD, kField, 0, "Abcdefgh");
  // The field already holds eight characters, within its default limit of 32, so lowering the
  // limit to 3 has to cut the text to "Abc" at once.
  WinSendMsg(field, EM_SETTEXTLIMIT, MPFROMSHORT(3), nullptr);
  EXPECT_EQ(pm::QueryText(field), "Abc");
  EXPECT_EQ(WinQueryWindowTextLength(field), 3);
  WinSetFocus(HWND_DESKTOP, field);
  // Puts the cursor behind the text with nothing selected. With a selection, the typed letter
  // could replace it and would fit within the limit.
  Key(VK_END);
  Type("d");
  EXPECT_EQ(pm::QueryText(field), "Abc");
  // Exactly one alarm, for the refused letter: cutting the text by lowering the limit makes no
  // sound.
  EXPECT_THAT(ui.driver.alarms(), ElementsAre(WA_WARNING));
}

TEST_F(Controls, EveryChangeOfTheTextSetsTheChangedFlagAndTellsTheOwner) {
  const HWND field = Make(WC_ENTRYFIELD, kField, 0);
  EXPECT_FALSE(WinSendMsg(field, EM_QUERYCHANGED, nullptr, nullptr));
  WinSetWindowText(field, "Ab");
  WinSetWindowText(field, "Ab");  // no change, no notice
  WinSetFocus(HWND_DESKTOP, field);
  Key(VK_END);
  Type("c");
  Key(VK_BACKSPACE);
  Key(VK_LEFT);  // moving changes nothing
  EXPECT_TRUE(WinSendMsg(field, EM_QUERYCHANGED, nullptr, nullptr));
  EXPECT_FALSE(WinSendMsg(field, EM_QUERYCHANGED, nullptr, nullptr)) << "the query clears it";
  // The first parameter of WM_CONTROL holds the control's id in its low half and the notice code
  // in its high half.
  const Delivery change{"owner", WM_CONTROL, MAKEULONG(kField, EN_CHANGE), "sent"};
  // The three notices come from the first "Ab", the typed "c" and the Backspace. Setting the same
  // text again, taking the focus, moving the cursor and querying the flag send none.
  EXPECT_THAT(Notices(WM_CONTROL), ElementsAre(change, change, change));
}

TEST_F(Controls, TheEntryFieldEditsItsSelectionWithKeysAndTheClipboard) {
  const HWND field = Make(WC_ENTRYFIELD, kField, 0, "Main Street");
  WinSetFocus(HWND_DESKTOP, field);

  WinSendMsg(field, EM_SETSEL, MPFROM2SHORT(4, 0), nullptr);  // made backwards
  EXPECT_EQ(SelStart(field), 0);
  EXPECT_EQ(SelEnd(field), 4);
  Key(VK_INSERT, KC_CTRL);
  EXPECT_EQ(pm::ClipboardText(), "Main");
  // Copying left the selection in place, so this cuts the same four characters, and the clipboard
  // still holds "Main" for the paste further down.
  Key(VK_DELETE, KC_SHIFT);
  EXPECT_EQ(pm::QueryText(field), " Street");
  Key(VK_DELETE);  // nothing selected: the character after the cursor
  EXPECT_EQ(pm::QueryText(field), "Street");
  Key(VK_END);
  // Extends the selection from the cursor at the end back to the start, so all six characters of
  // "Street" are selected and the paste replaces the whole text.
  Key(VK_HOME, KC_SHIFT);
  EXPECT_EQ(SelStart(field), 0);
  EXPECT_EQ(SelEnd(field), 6);
  Key(VK_INSERT, KC_SHIFT);
  EXPECT_EQ(pm::QueryText(field), "Main");
  WinSendMsg(field, EM_SETSEL, MPFROM2SHORT(0, 2), nullptr);
  WinSendMsg(field, EM_CUT, nullptr, nullptr);
  EXPECT_EQ(pm::ClipboardText(), "Ma");
  // An end beyond the text means up to its end; here that selects the "in" that the cut left
  // behind.
  WinSendMsg(field, EM_SETSEL, MPFROM2SHORT(0, 0xFFFF), nullptr);
  WinSendMsg(field, EM_CLEAR, nullptr, nullptr);
  EXPECT_EQ(pm::QueryText(field), "");

  // A second field with its own id, because the first one still exists. Its text can be given at
  // creation but not changed by keys.
  const HWND readOnly = Make(WC_ENTRYFIELD, kField + 1, ES_READONLY, "fixed");
  WinSetFocus(HWND_DESKTOP, readOnly);
  Type("x");
  Key(VK_BACKSPACE);
  EXPECT_EQ(pm::QueryText(readOnly), "fixed");
}

// The desktop's keys beside the field's own: Ctrl+letters and the word steps.
TEST_F(Controls, TheEntryFieldTakesTheDesktopsCtrlKeys) {
  // The offsets checked below follow from this text: "Main" starts at 3, "Street" at 9 after two
  // spaces, and the whole is 15 characters long.
  const HWND field = Make(WC_ENTRYFIELD, kField, 0, "12 Main  Street");
  WinSetFocus(HWND_DESKTOP, field);
  // Ctrl with a letter comes as a character key with its code, not as a virtual key, so the
  // fixture's Key cannot make it.
  auto ctrl = [&](char c) {
    pm::input::Key(KC_CHAR | KC_CTRL, 0, static_cast<USHORT>(c));
    testing_pm::Drain(ui.hab);
  };

  ctrl('a');
  EXPECT_EQ(SelStart(field), 0);
  EXPECT_EQ(SelEnd(field), 15);
  ctrl('c');
  EXPECT_EQ(pm::ClipboardText(), "12 Main  Street");
  Key(VK_END);
  Key(VK_LEFT, KC_CTRL);
  EXPECT_EQ(SelStart(field), 9);
  // The cursor was at 9, the start of "Street", and the step extends the selection back to 3. It
  // covers "Main" and both spaces after it, so the cut leaves "12 Street" with a single space.
  Key(VK_LEFT, KC_CTRL | KC_SHIFT);
  EXPECT_EQ(SelStart(field), 3);
  EXPECT_EQ(SelEnd(field), 9);
  ctrl('x');
  EXPECT_EQ(pm::QueryText(field), "12 Street");
  EXPECT_EQ(pm::ClipboardText(), "Main  ");
  // Undo keeps one step and swaps: the first press restores the text from before the cut, the
  // second returns to the text after it.
  ctrl('z');
  EXPECT_EQ(pm::QueryText(field), "12 Main  Street");
  ctrl('z');  // a second time brings the edit back
  EXPECT_EQ(pm::QueryText(field), "12 Street");
  Key(VK_HOME);
  Key(VK_RIGHT, KC_CTRL);
  EXPECT_EQ(SelStart(field), 3);
  // Deletes from the cursor to the end of the word, here all of "Street", since the cursor stands
  // at 3.
  Key(VK_DELETE, KC_CTRL);
  EXPECT_EQ(pm::QueryText(field), "12 ");
  // Pastes "Main  " from the earlier cut, which shows that deleting a word does not put it on the
  // clipboard.
  ctrl('v');
  EXPECT_EQ(pm::QueryText(field), "12 Main  ");
  // Deletes back to the start of the word before the cursor, together with the spaces in between:
  // from 9 to 3.
  Key(VK_BACKSPACE, KC_CTRL);
  EXPECT_EQ(pm::QueryText(field), "12 ");
  Key(VK_BACKSPACE, KC_CTRL);
  EXPECT_EQ(pm::QueryText(field), "");
  Key(VK_BACKSPACE, KC_CTRL);  // nothing left before the cursor
  EXPECT_EQ(pm::QueryText(field), "");

  const HWND readOnly = Make(WC_ENTRYFIELD, kField + 1, ES_READONLY, "fixed text");
  WinSetFocus(HWND_DESKTOP, readOnly);
  Key(VK_BACKSPACE, KC_CTRL);
  // Selects the whole text, so that the cut and the paste after it have something they could
  // change if the field were not read-only.
  ctrl('a');
  ctrl('x');
  ctrl('v');
  EXPECT_EQ(pm::QueryText(readOnly), "fixed text");
}

TEST_F(Controls, KeysAFieldDoesNotUseGoToItsOwner) {
  const HWND field = Make(WC_ENTRYFIELD, kField, 0);
  WinSetFocus(HWND_DESKTOP, field);
  Key(VK_TAB);
  pm::input::Key(KC_CHAR | KC_ALT, 0, 's');
  testing_pm::Drain(ui.hab);
  Type("a");
  // Tab and Alt+S arrive at the owner; the plain "a" does not, because the field used it.
  const auto keys = Notices(WM_CHAR);
  ASSERT_EQ(keys.size(), 2u);
  // The low half of the first parameter of WM_CHAR holds the key flags. Each check masks a single
  // flag, since others may be set beside it.
  EXPECT_EQ(SHORT1FROMMP(MPFROMLONG(keys[0].mp1)) & KC_VIRTUALKEY, KC_VIRTUALKEY);
  EXPECT_EQ(SHORT1FROMMP(MPFROMLONG(keys[1].mp1)) & KC_ALT, KC_ALT);
  EXPECT_EQ(pm::QueryText(field), "a");
}

// The colour names in the order they are inserted, and the order the sorted list shows them in.
const char* const kColours[] = {"Black",     "Blue",       "Red",       "Pink",      "Green",
                                "Cyan",      "Yellow",     "Dark Gray", "Dark Blue", "Dark Red",
                                "Dark Pink", "Dark Green", "Dark Cyan", "Brown",     "Pale Gray"};
// Holds the same fifteen names as kColours. Its positions matter too: the test of the user's
// choices fills a list from it and picks item 4, "Dark Blue".
const char* const kSorted[] = {"Black",     "Blue",      "Brown",      "Cyan",      "Dark Blue",
                               "Dark Cyan", "Dark Gray", "Dark Green", "Dark Pink", "Dark Red",
                               "Green",     "Pale Gray", "Pink",       "Red",       "Yellow"};

// The buffer starts as "#" so that a call that writes nothing is noticed: a returned length of 0
// would not match a text of one character. The room counts the terminating zero, so 3 gives two
// characters, and it must not exceed the 64 bytes of the buffer. An index past the end gives an
// empty text.
std::string ItemText(HWND box, LONG index, USHORT room = 40) {
  char buffer[64] = "#";
  const ULONG length = LONGFROMMR(
      WinSendMsg(box, LM_QUERYITEMTEXT, MPFROM2SHORT(static_cast<USHORT>(index), room), buffer));
  EXPECT_EQ(length, std::string(buffer).size());
  return buffer;
}

// The index comes back in 16 bits and LIT_NONE is negative, so the result has to pass through
// SHORT; otherwise "nothing selected" would read as a large positive index.
LONG Selection(HWND box) {
  return static_cast<SHORT>(
      SHORT1FROMMR(WinSendMsg(box, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), nullptr)));
}

TEST_F(Controls, ASortedListKeepsItsSelectionOnItsItemAsNamesArriveBeforeIt) {
  // "Black" arrives first and stays at 0. "Yellow" lands at 6 and is pushed to 14 by the eight
  // names after it. "Dark Blue" lands at 3, behind Black, Blue and Cyan, and moves to 4 when Brown
  // arrives.
  for (const char* selected : {"Dark Blue", "Black", "Yellow"}) {
    SCOPED_TRACE(selected);
    const HWND box = Make(WC_COMBOBOX, kBox, CBS_DROPDOWNLIST | WS_TABSTOP);
    for (const char* name : kColours) {
      const LONG index = static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(
          box, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_SORTASCENDING)), MPFROMP(name))));
      EXPECT_EQ(ItemText(box, index), name) << "the index where it landed";
      // Selected as soon as it is in the list, so that the later names are inserted around an
      // existing selection.
      if (std::string(name) == selected) {
        WinSendMsg(box, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(index)), MPFROMLONG(TRUE));
      }
    }
    std::vector<std::string> shown;
    const LONG count = LONGFROMMR(WinSendMsg(box, LM_QUERYITEMCOUNT, nullptr, nullptr));
    for (LONG i = 0; i < count; ++i)
      shown.push_back(ItemText(box, i));
    EXPECT_THAT(shown, ElementsAreArray(kSorted));
    EXPECT_EQ(ItemText(box, Selection(box)), selected);
    EXPECT_EQ(pm::QueryText(box), selected) << "the box shows its selection";
    WinDestroyWindow(box);
  }
  // One selection notice per box; insertions before the selected item send none.
  EXPECT_EQ(Notices(WM_CONTROL).size(), 3u);
}

TEST_F(Controls, TheListAnswersPositionsTextsAndDeletionsAsItsMessagesSay) {
  const HWND box = Make(WC_COMBOBOX, kBox, CBS_DROPDOWNLIST);
  // Takes a position or one of the LIT values. Those are negative, so they travel as USHORT, and
  // the answer is turned back into SHORT to compare with LIT_ERROR.
  auto insert = [&](SHORT where, PCSZ text) {
    return static_cast<SHORT>(SHORT1FROMMR(
        WinSendMsg(box, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(where)), MPFROMP(text))));
  };
  EXPECT_EQ(Selection(box), LIT_NONE);
  EXPECT_EQ(pm::QueryText(box), "");
  EXPECT_EQ(insert(LIT_END, "Zulu"), 0);
  EXPECT_EQ(insert(LIT_END, "Alpha"), 1);
  EXPECT_EQ(insert(0, "Mike"), 0);
  EXPECT_EQ(insert(9, "Past the end"), LIT_ERROR);
  // The list is Mike, Zulu, Alpha and is not sorted as a whole. In descending order Mike already
  // comes after Tango, so the new item goes in at 0 and gives Tango, Mike, Zulu, Alpha.
  EXPECT_EQ(insert(LIT_SORTDESCENDING, "Tango"), 0) << "before the first item sorting after it";
  EXPECT_EQ(ItemText(box, 1, 3), "Mi") << "cut to the buffer";
  EXPECT_EQ(ItemText(box, 7), "");
  EXPECT_EQ(static_cast<SHORT>(
                SHORT1FROMMR(WinSendMsg(box, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(3), nullptr))),
            5);
  EXPECT_EQ(static_cast<SHORT>(
                SHORT1FROMMR(WinSendMsg(box, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(7), nullptr))),
            LIT_ERROR);
  // There are four items, so index 7 is refused and the box stays without a selection.
  EXPECT_FALSE(WinSendMsg(box, LM_SELECTITEM, MPFROMSHORT(7), MPFROMLONG(TRUE)));

  WinSendMsg(box, LM_SELECTITEM, MPFROMSHORT(3), MPFROMLONG(TRUE));  // Alpha
  EXPECT_EQ(pm::QueryText(box), "Alpha");
  EXPECT_FALSE(WinSetWindowText(box, "Other")) << "a drop-down list shows only its items";
  // Removing Tango moves Alpha from 3 to 2, and the selection follows the item, not the number.
  WinSendMsg(box, LM_DELETEITEM, MPFROMSHORT(0), nullptr);
  EXPECT_EQ(Selection(box), 2);
  // The renamed item is the selected one, so the text shown in the box has to change with it.
  WinSendMsg(box, LM_SETITEMTEXT, MPFROMSHORT(2), MPFROMP("Alpha one"));
  EXPECT_EQ(pm::QueryText(box), "Alpha one");
  // Deleting the selected item leaves no selection; it does not pass to a neighbour, and the box
  // shows nothing.
  WinSendMsg(box, LM_DELETEITEM, MPFROMSHORT(2), nullptr);
  EXPECT_EQ(Selection(box), LIT_NONE);
  EXPECT_EQ(pm::QueryText(box), "");
  WinSendMsg(box, LM_SELECTITEM, MPFROMSHORT(0), MPFROMLONG(TRUE));
  EXPECT_TRUE(WinSendMsg(box, LM_DELETEALL, nullptr, nullptr));
  EXPECT_EQ(LONGFROMMR(WinSendMsg(box, LM_QUERYITEMCOUNT, nullptr, nullptr)), 0u);
  EXPECT_EQ(Selection(box), LIT_NONE);
  EXPECT_EQ(pm::QueryText(box), "");
}

TEST_F(Controls, TheUserChoosesAnItemWithTheListOrTheKeys) {
  const HWND box = Make(WC_COMBOBOX, kBox, CBS_DROPDOWNLIST);
  for (const char* name : kSorted) {
    WinSendMsg(box, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(name));
  }
  pm::ChooseComboBoxItem(box, 4);
  EXPECT_EQ(pm::QueryText(box), "Dark Blue");
  WinSetFocus(HWND_DESKTOP, box);
  Key(VK_DOWN);
  EXPECT_EQ(pm::QueryText(box), "Dark Cyan");
  Type("d");  // the next item starting with the letter
  EXPECT_EQ(pm::QueryText(box), "Dark Gray");
  // The search goes forward from Dark Gray at 6 and ignores case, so it finds Pale Gray at 11
  // before Pink at 12.
  Type("p");
  EXPECT_EQ(pm::QueryText(box), "Pale Gray");
  Key(VK_HOME);
  // Already at the first item, so nothing moves and no notice is sent.
  Key(VK_UP);
  EXPECT_EQ(pm::QueryText(box), "Black");
  const Delivery select{"owner", WM_CONTROL, MAKEULONG(kBox, CBN_LBSELECT), "sent"};
  // Five notices: the choice from the list, Down, "d", "p" and Home.
  EXPECT_THAT(Notices(WM_CONTROL), ElementsAre(select, select, select, select, select));
}

TEST_F(Controls, APushButtonPostsItsCommandOrHelpToItsOwner) {
  const HWND button = Make(WC_BUTTON, kButton, BS_PUSHBUTTON, "~Go");
  // BS_HELP makes the button post WM_HELP where other push buttons post WM_COMMAND; its id travels
  // in the first parameter in both cases.
  const HWND help = Make(WC_BUTTON, 3, BS_PUSHBUTTON | BS_HELP | BS_NOPOINTERFOCUS, "Help");
  pm::PressButton(button);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), button);
  pm::PressButton(help);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), button) << "no pointer focus";
  // Space presses Go and not Help, because Go kept the focus. The Drain inside Key also delivers
  // the messages that the two presses before it had posted.
  Key(VK_SPACE);  // the focused button
  WinEnableWindow(button, FALSE);
  // A disabled button ignores the press, so the list below ends with the command from the Space
  // key.
  pm::PressButton(button);
  testing_pm::Drain(ui.hab);
  EXPECT_THAT(Recorder::instance().deliveries({WM_COMMAND, WM_HELP}),
              ElementsAre(Delivery{"owner", WM_COMMAND, kButton, "posted"},
                          Delivery{"owner", WM_HELP, 3, "posted"},
                          Delivery{"owner", WM_COMMAND, kButton, "posted"}));
}

TEST_F(Controls, AnAutomaticCheckBoxTogglesOnEachPress) {
  const HWND box = Make(WC_BUTTON, kButton, BS_AUTOCHECKBOX, "Case ~sensitive");
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(box, BM_QUERYCHECK, nullptr, nullptr)), 0);
  pm::PressButton(box);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(box, BM_QUERYCHECK, nullptr, nullptr)), 1);
  // BM_CLICK counts as a press: it toggles the box and notifies the owner, while BM_SETCHECK below
  // only changes the state.
  WinSendMsg(box, BM_CLICK, nullptr, nullptr);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(box, BM_QUERYCHECK, nullptr, nullptr)), 0);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(box, BM_SETCHECK, MPFROMSHORT(1), nullptr)), 0)
      << "the previous state";
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(box, BM_QUERYCHECK, nullptr, nullptr)), 1);
  const Delivery clicked{"owner", WM_CONTROL, MAKEULONG(kButton, BN_CLICKED), "sent"};
  EXPECT_THAT(Notices(WM_CONTROL), ElementsAre(clicked, clicked)) << "none for BM_SETCHECK";
}

}  // namespace
