// The MLE window as programs and users drive it: import and export, the text limit, the
// changed flag, selection, clipboard, undo through messages, refresh and painting.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/pm/clipboard/clipboard.h"
#include "platform/pm/mle/input.h"
#include "platform/pm/mle/mle.h"
#include "platform/pm/pmmle.h"

namespace {

// Subclass is a plain function with no object behind it, so its log lives at file scope. It
// outlasts a single test, which is why SetUp empties it.
std::vector<std::string> events;
// Holds what WinSubclassWindow returned. Subclass calls it without a check, so it must be set
// before a message is dispatched to the window.
PFNWP previousProc = nullptr;

// A subclass as a program installs one: it sees every message first.
MRESULT Subclass(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_PAINT) events.push_back("subclass paint");
  return previousProc(hwnd, msg, mp1, mp2);
}

// A fixture that gives each test its own anchor block, message queue and 200 by 100 MLE. The tests
// drive the window through send, fill it with load, and read it back either by message (exportAll)
// or straight from the window's state (text).
class MleWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hab = WinInitialize(0);
    // A failed assertion here ends SetUp and the test body is skipped, but TearDown still runs,
    // with the handles not yet made at NULLHANDLE.
    ASSERT_NE(hab, NULLHANDLE);
    hmq = WinCreateMsgQueue(hab, 0);
    mle = WinCreateWindow(HWND_DESKTOP, WC_MLE, "", WS_VISIBLE | MLS_BORDER | MLS_VSCROLL, 0, 0,
                          200, 100, NULLHANDLE, HWND_TOP, 2, nullptr, nullptr);
    ASSERT_NE(mle, NULLHANDLE);
    // Without translation a line end stays the single byte it was, so imported, stored and
    // exported lengths can be compared directly.
    send(MLM_FORMAT, MPFROMLONG(MLFIE_NOTRANS), 0);
    // The limit tests count on this number: 488 bytes leave room for two, and 490 fill the window.
    send(MLM_SETTEXTLIMIT, MPFROMLONG(490), 0);
    events.clear();
  }
  // Undoes SetUp in reverse, since the window depends on the queue and the queue on the anchor
  // block.
  void TearDown() override {
    WinDestroyWindow(mle);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
  }

  // Results come back unsigned, so counts compare with unsigned literals. A colour has to be cast
  // back to LONG before it is compared, as it may be negative.
  ULONG send(ULONG msg, MPARAM mp1, MPARAM mp2) {
    return LONGFROMMR(WinSendMsg(mle, msg, mp1, mp2));
  }
  // A load as the notes are loaded: clear everything, import, mark unchanged.
  ULONG load(const std::string& bytes) {
    // MLM_CLEAR deletes only the selection, so the whole text is selected first, from 0 to its
    // length.
    send(MLM_SETSEL, 0, MPFROMLONG(send(MLM_QUERYTEXTLENGTH, 0, 0)));
    send(MLM_CLEAR, 0, 0);
    // The import buffer is passed by a non-const pointer and MLM_SETIMPORTEXPORT merely registers
    // it, so this copy has to live until MLM_IMPORT has read it.
    std::string buffer = bytes;
    send(MLM_SETIMPORTEXPORT, MPFROMP(buffer.data()),
         MPFROMLONG(static_cast<ULONG>(buffer.size())));
    IPT at = 0;
    ULONG n = send(MLM_IMPORT, MPFROMP(&at), MPFROMLONG(static_cast<ULONG>(buffer.size())));
    // Leaves the flag off, so a test that later finds it on knows that its own edit set it.
    send(MLM_SETCHANGED, MPFROMLONG(FALSE), 0);
    return n;
  }
  std::string exportAll(ULONG bufferSize) {
    // The filler byte makes an overstated count visible: bytes that the export claims but did not
    // write come back as 0xEE and fail the comparison.
    std::string buffer(bufferSize, '\xEE');
    send(MLM_SETIMPORTEXPORT, MPFROMP(buffer.data()), MPFROMLONG(bufferSize));
    IPT at = 0;
    ULONG count = send(MLM_QUERYTEXTLENGTH, 0, 0);
    ULONG n = send(MLM_EXPORT, MPFROMP(&at), MPFROMP(&count));
    // The export started at 0, so the insertion point must have moved by exactly the number of
    // bytes copied, for example to 490 after a full text.
    EXPECT_EQ(at, static_cast<IPT>(n));
    return buffer.substr(0, n);
  }
  std::string text() { return pm::FindMle(mle)->text(); }

  HAB hab = NULLHANDLE;
  HMQ hmq = NULLHANDLE;
  HWND mle = NULLHANDLE;
};

// Makes text that would show up translation or sign errors: a newline at indices 6, 13, 20 and so
// on, otherwise lower-case letters at even indices and bytes from 0x82 to 0xE4 at odd ones. It
// starts 'a', 0x82, 'c', 0x84, and holds no zero byte.
std::string Notes(size_t length) {
  std::string notes;
  for (size_t i = 0; i < length; ++i)
    notes.push_back(i % 7 == 6 ? '\n' : static_cast<char>(i % 2 ? 0x81 + i % 100 : 'a' + i % 26));
  return notes;
}

TEST_F(MleWindowTest, ImportExportRoundTrips) {
  // The empty text, the shortest one and one that fills the limit exactly.
  for (size_t length : {0u, 1u, 490u}) {
    std::string notes = Notes(length);
    EXPECT_EQ(load(notes), length);
    EXPECT_EQ(send(MLM_QUERYTEXTLENGTH, 0, 0), length);
    // The buffer is one byte larger than the longest text, so it is the text that ends the export
    // here, not the buffer.
    EXPECT_EQ(exportAll(491), notes) << length;
    EXPECT_FALSE(send(MLM_QUERYCHANGED, 0, 0));
  }
}

TEST_F(MleWindowTest, ExportStopsAtTheBufferAndAddsNoZero) {
  load("Main St 12\nSpringfield");
  char buffer[8];
  std::fill(std::begin(buffer), std::end(buffer), '#');
  // Only five of the eight bytes are offered. The sixth must still be '#' afterwards, which shows
  // that no terminating zero was added.
  send(MLM_SETIMPORTEXPORT, MPFROMP(buffer), MPFROMLONG(5));
  IPT at = 0;
  ULONG count = 100;
  EXPECT_EQ(send(MLM_EXPORT, MPFROMP(&at), MPFROMP(&count)), 5u);
  EXPECT_EQ(std::string(buffer, 6), "Main #");
  EXPECT_EQ(at, 5);
  // The count is lowered by what was copied: 100 - 5 = 95.
  EXPECT_EQ(count, 95u);
  // The next export goes on from the insertion point it left.
  count = 3;
  // The registered buffer is still in force and is filled from its start again, now with text
  // bytes 5 to 7.
  EXPECT_EQ(send(MLM_EXPORT, MPFROMP(&at), MPFROMP(&count)), 3u);
  EXPECT_EQ(std::string(buffer, 3), "St ");
  IPT past = 999;
  EXPECT_EQ(send(MLM_EXPORT, MPFROMP(&past), MPFROMP(&count)), 0u);
}

TEST_F(MleWindowTest, TheTextLimitHoldsAgainstTypingPastingAndImporting) {
  load(std::string(488, 'x'));
  send(MLM_SETSEL, MPFROMLONG(488), MPFROMLONG(488));
  // Typing is cut off at the limit, not refused as a whole: 490 - 488 leaves room for two of the
  // three letters.
  EXPECT_EQ(pm::TypeMleText(mle, "abc"), 2u);
  EXPECT_EQ(send(MLM_QUERYTEXTLENGTH, 0, 0), 490u);
  pm::SetClipboardText("pasted");
  send(MLM_PASTE, 0, 0);
  EXPECT_EQ(send(MLM_QUERYTEXTLENGTH, 0, 0), 490u);
  // Replacing a selection of three bytes leaves room for three.
  send(MLM_SETSEL, MPFROMLONG(0), MPFROMLONG(3));
  // The selected bytes count as free, so "pas" replaces "xxx" and the length stays 490.
  EXPECT_EQ(send(MLM_PASTE, 0, 0), 3u);
  EXPECT_EQ(text().substr(0, 4), "pasx");
  EXPECT_EQ(send(MLM_QUERYTEXTLENGTH, 0, 0), 490u);
  EXPECT_EQ(send(MLM_QUERYTEXTLIMIT, 0, 0), 490u);
  std::string more = "more";
  send(MLM_SETIMPORTEXPORT, MPFROMP(more.data()), MPFROMLONG(4));
  IPT at = 0;
  EXPECT_EQ(send(MLM_IMPORT, MPFROMP(&at), MPFROMLONG(4)), 0u);
  EXPECT_FALSE(send(MLM_SETTEXTLIMIT, MPFROMLONG(100), 0));
}

TEST_F(MleWindowTest, TheUsersEditsSetTheChangedFlag) {
  struct Case {
    const char* name;
    // A plain function pointer, which the lambdas convert to because they capture nothing. That is
    // why the window comes in as an argument.
    void (*edit)(HWND);
  };
  const Case cases[] = {
      {"typing", [](HWND w) { pm::TypeMleText(w, "x"); }},
      {"backspace", [](HWND w) { pm::PressMleKey(w, VK_BACKSPACE); }},
      {"delete", [](HWND w) { pm::PressMleKey(w, VK_DELETE); }},
      {"paste", [](HWND w) { WinSendMsg(w, MLM_PASTE, 0, 0); }},
      {"cut", [](HWND w) { WinSendMsg(w, MLM_CUT, 0, 0); }},
  };
  for (const Case& c : cases) {
    load("abcdef");
    pm::SetClipboardText("clip");
    // Selects "cd", because a cut without a selection would change nothing and leave the flag off.
    pm::SelectMleText(mle, 2, 4);
    EXPECT_FALSE(send(MLM_QUERYCHANGED, 0, 0)) << c.name;  // selecting is no edit
    c.edit(mle);
    EXPECT_TRUE(send(MLM_QUERYCHANGED, 0, 0)) << c.name;
    EXPECT_TRUE(send(MLM_SETCHANGED, MPFROMLONG(FALSE), 0)) << c.name;  // the previous flag
    EXPECT_FALSE(send(MLM_QUERYCHANGED, 0, 0)) << c.name;
  }
}

TEST_F(MleWindowTest, BackwardSelectionsAndDeleteWithoutSelection) {
  load("one two");
  // The first position is the anchor and the second the cursor. With 7 and 4 the minimum is the
  // cursor's, and the copy still takes bytes 4 to 6 in text order.
  send(MLM_SETSEL, MPFROMLONG(7), MPFROMLONG(4));
  EXPECT_EQ(send(MLM_QUERYSEL, MPFROMLONG(MLFQS_MINSEL), 0), 4u);
  EXPECT_EQ(send(MLM_QUERYSEL, MPFROMLONG(MLFQS_MAXSEL), 0), 7u);
  EXPECT_EQ(send(MLM_QUERYSEL, MPFROMLONG(MLFQS_ANCHORSEL), 0), 7u);
  EXPECT_EQ(send(MLM_QUERYSEL, MPFROMLONG(MLFQS_CURSORSEL), 0), 4u);
  EXPECT_GT(send(MLM_COPY, 0, 0), 0u);
  EXPECT_EQ(pm::ClipboardText().value_or(""), "two");

  // With an empty selection Delete takes the byte after the cursor, here the space at 3, and
  // Backspace the one before it, here the 'e' at 2.
  send(MLM_SETSEL, MPFROMLONG(3), MPFROMLONG(3));
  pm::PressMleKey(mle, VK_DELETE);
  EXPECT_EQ(text(), "onetwo");
  pm::PressMleKey(mle, VK_BACKSPACE);
  EXPECT_EQ(text(), "ontwo");
  // Shift extends from the anchor; Shift+Delete cuts.
  pm::PressMleKey(mle, VK_RIGHT, KC_SHIFT);
  pm::PressMleKey(mle, VK_RIGHT, KC_SHIFT);
  pm::PressMleKey(mle, VK_DELETE, KC_SHIFT);
  EXPECT_EQ(text(), "ono");
  EXPECT_EQ(pm::ClipboardText().value_or(""), "tw");
}

TEST_F(MleWindowTest, ColourUndoThroughMessages) {
  load("notes");
  send(MLM_SETBACKCOLOR, MPFROMLONG(CLR_WHITE), 0);  // already in effect: nothing to undo yet
  EXPECT_EQ(send(MLM_QUERYUNDO, 0, 0), 0u);
  EXPECT_FALSE(send(MLM_UNDO, 0, 0));
  send(MLM_SETBACKCOLOR, MPFROMLONG(CLR_PALEGRAY), 0);
  send(MLM_SETTEXTCOLOR, MPFROMLONG(CLR_DARKBLUE), 0);
  // The high half names the message that can be undone. There is one level only: the text colour
  // has displaced the background colour.
  EXPECT_EQ(HIUSHORT(send(MLM_QUERYUNDO, 0, 0)), MLM_SETTEXTCOLOR);
  EXPECT_TRUE(send(MLM_UNDO, 0, 0));
  EXPECT_EQ(static_cast<LONG>(send(MLM_QUERYTEXTCOLOR, 0, 0)), CLR_BLACK);
  EXPECT_EQ(static_cast<LONG>(send(MLM_QUERYBACKCOLOR, 0, 0)), CLR_PALEGRAY);
  // An undo can itself be undone, so the same message is still named and the second undo brings
  // dark blue back.
  EXPECT_EQ(HIUSHORT(send(MLM_QUERYUNDO, 0, 0)), MLM_SETTEXTCOLOR);
  EXPECT_TRUE(send(MLM_UNDO, 0, 0));
  EXPECT_EQ(static_cast<LONG>(send(MLM_QUERYTEXTCOLOR, 0, 0)), CLR_DARKBLUE);
  EXPECT_FALSE(send(MLM_QUERYCHANGED, 0, 0));

  send(MLM_RESETUNDO, 0, 0);
  EXPECT_EQ(send(MLM_QUERYUNDO, 0, 0), 0u);
}

TEST_F(MleWindowTest, ALoadCannotBeUndoneIntoThePreviousText) {
  load("first card");
  pm::SetClipboardText("!");
  send(MLM_PASTE, 0, 0);
  EXPECT_EQ(HIUSHORT(send(MLM_QUERYUNDO, 0, 0)), MLM_PASTE);
  load("second card");
  // By the end of load neither the paste nor load's own clear can be undone, so text from the
  // first card cannot return in the second.
  EXPECT_EQ(send(MLM_QUERYUNDO, 0, 0), 0u);
  EXPECT_FALSE(send(MLM_UNDO, 0, 0));
  EXPECT_EQ(text(), "second card");
}

TEST_F(MleWindowTest, ClipboardCommandsWithoutSelectionChangeNothing) {
  load("abc");
  pm::SetClipboardText("kept");
  // Nothing is selected after load. Cut and copy must then leave the old clipboard text alone
  // instead of replacing it with an empty one.
  EXPECT_EQ(send(MLM_CUT, 0, 0), 0u);
  EXPECT_EQ(send(MLM_COPY, 0, 0), 0u);
  EXPECT_FALSE(send(MLM_CLEAR, 0, 0));
  EXPECT_EQ(pm::ClipboardText().value_or(""), "kept");
  EXPECT_FALSE(send(MLM_QUERYCHANGED, 0, 0));
  EXPECT_EQ(send(MLM_QUERYUNDO, 0, 0), 0u);
}

// The desktop's keys beside the MLE's own; Delete, Shift+Delete and Alt+Backspace stay theirs.
TEST_F(MleWindowTest, TheDesktopsCtrlKeysEditAndStepByWord) {
  load("one two,  three\nfour");
  // Sends the letter as a character with Ctrl held and no virtual key, unlike PressMleKey, which
  // is given a virtual key.
  auto ctrl = [&](char c) {
    WinSendMsg(mle, WM_CHAR, MPFROM2SHORT(KC_CHAR | KC_CTRL, 0), MPFROM2SHORT(c, 0));
  };
  auto cursor = [&] { return pm::FindMle(mle)->editor().text().cursor(); };
  pm::PressMleKey(mle, VK_RIGHT, KC_CTRL);
  EXPECT_EQ(cursor(), 4);
  pm::PressMleKey(mle, VK_RIGHT, KC_CTRL);
  EXPECT_EQ(cursor(), 7);  // the comma is a word of its own
  pm::PressMleKey(mle, VK_RIGHT, KC_CTRL);
  EXPECT_EQ(cursor(), 10);
  pm::PressMleKey(mle, VK_RIGHT, KC_CTRL);
  EXPECT_EQ(cursor(), 16);  // over the line end
  pm::PressMleKey(mle, VK_LEFT, KC_CTRL);
  EXPECT_EQ(cursor(), 10);
  // Ctrl+Backspace deletes back to the previous word start, from 10 to 7, taking the comma and
  // both spaces. Ctrl+Delete then takes "three" with its line end.
  pm::PressMleKey(mle, VK_BACKSPACE, KC_CTRL);
  EXPECT_EQ(text(), "one twothree\nfour");
  pm::PressMleKey(mle, VK_DELETE, KC_CTRL);
  EXPECT_EQ(text(), "one twofour");
  pm::PressMleKey(mle, VK_BACKSPACE, KC_ALT);
  EXPECT_EQ(text(), "one twothree\nfour");
  // Alt+Backspace has just undone the deletion, so Ctrl+Z undoes that undo and deletes again.
  ctrl('z');
  EXPECT_EQ(text(), "one twofour");
  ctrl('a');
  ctrl('c');
  EXPECT_EQ(pm::ClipboardText(), "one twofour");
  pm::PressMleKey(mle, VK_END, KC_CTRL);
  pm::PressMleKey(mle, VK_LEFT, KC_CTRL | KC_SHIFT);
  ctrl('x');
  EXPECT_EQ(text(), "one ");
  EXPECT_EQ(pm::ClipboardText(), "twofour");
  pm::PressMleKey(mle, VK_HOME);
  ctrl('v');
  EXPECT_EQ(text(), "twofourone ");
  pm::PressMleKey(mle, VK_DELETE, KC_SHIFT);  // nothing selected: nothing cut
  // The paste left the cursor at 7, so this removes the 'o' of "one". Had Shift+Delete removed a
  // letter too, the result would be one shorter.
  pm::PressMleKey(mle, VK_DELETE);
  EXPECT_EQ(text(), "twofourne ");
}

TEST_F(MleWindowTest, WindowTextIsTheWholeText) {
  EXPECT_TRUE(WinSetWindowText(mle, "line 1\nline 2"));
  EXPECT_EQ(send(MLM_QUERYTEXTLENGTH, 0, 0), 13u);
  char buffer[64] = {};
  EXPECT_EQ(WinQueryWindowText(mle, sizeof buffer, buffer), 13);
  EXPECT_STREQ(buffer, "line 1\nline 2");
  EXPECT_EQ(WinQueryWindowTextLength(mle), 13);
}

TEST_F(MleWindowTest, PaintsGoThroughTheSubclassAndRefreshIsASwitch) {
  previousProc = WinSubclassWindow(mle, Subclass);
  ASSERT_NE(previousProc, nullptr);
  const pm::Mle* state = pm::FindMle(mle);
  send(MLM_DISABLEREFRESH, 0, 0);
  send(MLM_DISABLEREFRESH, 0, 0);
  EXPECT_FALSE(state->refreshEnabled());
  unsigned long paintsBefore = state->paintCount();
  send(MLM_ENABLEREFRESH, 0, 0);  // one enable ends any number of disables
  EXPECT_TRUE(state->refreshEnabled());
  QMSG qmsg;
  // Painting comes through the queue, so the messages must be dispatched before the counts are
  // compared. Exactly one paint is expected, seen by both the subclass and the window.
  while (WinPeekMsg(hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE))
    WinDispatchMsg(hab, &qmsg);
  EXPECT_EQ(events, (std::vector<std::string>{"subclass paint"}));
  EXPECT_EQ(state->paintCount(), paintsBefore + 1);
}

TEST_F(MleWindowTest, FontIsKept) {
  // Both structures start zeroed, so the byte comparison below does not meet indeterminate fields.
  FATTRS font{};
  font.usRecordLength = sizeof font;
  std::strcpy(font.szFacename, "Courier");
  font.lMaxBaselineExt = 13;
  EXPECT_TRUE(send(MLM_SETFONT, MPFROMP(&font), 0));
  FATTRS got{};
  EXPECT_TRUE(send(MLM_QUERYFONT, MPFROMP(&got), 0));
  EXPECT_EQ(std::memcmp(&font, &got, sizeof font), 0);
}

}  // namespace
