// The notebook window as a program drives it: page turns and their notifications, insert orders,
// deletion, shared page windows, dimensions and colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/pm/input/userinput.h"
#include "platform/pm/notebook/input.h"
#include "platform/pm/notebook/notebook.h"
#include "platform/pm/pmbook.h"
#include "platform/pm/pmmle.h"

namespace {

std::vector<std::string> events;
std::function<void(const PAGESELECTNOTIFY&)> onSelected;

MRESULT OwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CONTROL && SHORT2FROMMP(mp1) == BKN_PAGESELECTED) {
    auto* notify = static_cast<PAGESELECTNOTIFY*>(PVOIDFROMMP(mp2));
    events.push_back("selected " + std::to_string(SHORT1FROMMP(mp1)) + " " +
                     std::to_string(notify->ulPageIdCur) + ">" +
                     std::to_string(notify->ulPageIdNew));
    if (onSelected) onSelected(*notify);
    events.push_back("handled " + std::to_string(notify->ulPageIdNew));
    return MRFROMLONG(0);
  }
  if (msg == WM_CHAR && (SHORT1FROMMP(mp1) & KC_KEYUP) == 0) {
    events.push_back("owner key " + std::to_string(SHORT2FROMMP(mp2)));
    return MRFROMLONG(FALSE);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MRESULT PageProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_PAINT) {
    events.push_back("paint " + std::to_string(WinQueryWindowUShort(hwnd, QWS_ID)));
    WinEndPaint(WinBeginPaint(hwnd, NULLHANDLE, nullptr));
    return MRFROMLONG(0);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class NotebookWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hab = WinInitialize(0);
    ASSERT_NE(hab, NULLHANDLE);
    hmq = WinCreateMsgQueue(hab, 0);
    ASSERT_TRUE(WinRegisterClass(hab, "TestOwner", OwnerProc, 0, 0));
    ASSERT_TRUE(WinRegisterClass(hab, "TestPage", PageProc, 0, 0));
    owner = WinCreateWindow(HWND_DESKTOP, "TestOwner", "", WS_VISIBLE, 0, 0, 400, 300, NULLHANDLE,
                            HWND_TOP, 7, nullptr, nullptr);
    book = WinCreateWindow(owner, WC_NOTEBOOK, "", WS_VISIBLE, 0, 0, 400, 300, owner, HWND_TOP, 1,
                           nullptr, nullptr);
    ASSERT_NE(book, NULLHANDLE);
    pump();
    events.clear();
  }
  void TearDown() override {
    onSelected = nullptr;
    WinDestroyWindow(owner);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
  }

  MRESULT send(ULONG msg, MPARAM mp1, MPARAM mp2) { return WinSendMsg(book, msg, mp1, mp2); }
  ULONG insert(ULONG reference, USHORT style, USHORT order) {
    return LONGFROMMR(send(BKM_INSERTPAGE, MPFROMLONG(reference), MPFROM2SHORT(style, order)));
  }
  ULONG top() { return LONGFROMMR(send(BKM_QUERYPAGEID, 0, MPFROM2SHORT(BKA_TOP, BKA_MINOR))); }
  BOOL turn(ULONG page) { return LONGFROMMR(send(BKM_TURNTOPAGE, MPFROMLONG(page), 0)); }
  std::vector<ULONG> order() {
    std::vector<ULONG> ids;
    for (ULONG id = LONGFROMMR(send(BKM_QUERYPAGEID, 0, MPFROM2SHORT(BKA_FIRST, 0))); id != 0;
         id = LONGFROMMR(send(BKM_QUERYPAGEID, MPFROMLONG(id), MPFROM2SHORT(BKA_NEXT, 0))))
      ids.push_back(id);
    return ids;
  }
  HWND pageWindow(ULONG id) {
    return WinCreateWindow(owner, "TestPage", "", 0, 0, 0, 0, 0, owner, HWND_TOP, id, nullptr,
                           nullptr);
  }
  // Runs the queue dry, which delivers paints, as a message loop between two messages does.
  void pump() {
    QMSG qmsg;
    while (WinPeekMsg(hab, &qmsg, NULLHANDLE, 0, 0, PM_REMOVE))
      WinDispatchMsg(hab, &qmsg);
  }
  std::string sel(ULONG left, ULONG now) {
    return "selected 1 " + std::to_string(left) + ">" + std::to_string(now);
  }
  std::string handled(ULONG now) { return "handled " + std::to_string(now); }

  HAB hab = NULLHANDLE;
  HMQ hmq = NULLHANDLE;
  HWND owner = NULLHANDLE;
  HWND book = NULLHANDLE;
};

TEST_F(NotebookWindowTest, InsertOrdersBuildTheDeckLayout) {
  // As a rebuild inserts adams, Baker, brown with their dividers.
  ULONG adams = insert(0, BKA_AUTOPAGESIZE | BKA_MINOR, BKA_FIRST);
  ULONG dividerA = insert(adams, BKA_AUTOPAGESIZE | BKA_MAJOR, BKA_PREV);
  ULONG baker = insert(adams, BKA_AUTOPAGESIZE | BKA_MINOR, BKA_NEXT);
  ULONG dividerB = insert(baker, BKA_AUTOPAGESIZE | BKA_MAJOR, BKA_PREV);
  ULONG brown = insert(baker, BKA_AUTOPAGESIZE | BKA_MINOR, BKA_NEXT);
  ULONG last = insert(0, BKA_MINOR, BKA_LAST);
  EXPECT_EQ(order(), (std::vector<ULONG>{dividerA, adams, dividerB, baker, brown, last}));
  EXPECT_EQ(LONGFROMMR(send(BKM_QUERYPAGECOUNT, 0, MPFROMSHORT(BKA_END))), 6u);
  EXPECT_EQ(LONGFROMMR(send(BKM_QUERYPAGESTYLE, MPFROMLONG(dividerB), 0)) & BKA_MAJOR, BKA_MAJOR);
  EXPECT_EQ(LONGFROMMR(send(BKM_QUERYPAGESTYLE, MPFROMLONG(brown), 0)) & BKA_MINOR, BKA_MINOR);
  EXPECT_EQ(insert(123456789, BKA_MINOR, BKA_NEXT), 0u);  // no such reference page
  // The first page inserted came on top and stays there.
  EXPECT_EQ(top(), adams);
}

TEST_F(NotebookWindowTest, FirstInsertionNotifiesAndDeleteAllLeavesNoTopPage) {
  ULONG a = insert(0, BKA_MINOR, BKA_FIRST);
  insert(a, BKA_MINOR, BKA_NEXT);
  EXPECT_EQ(events, (std::vector<std::string>{sel(0, a), handled(a)}));
  events.clear();
  EXPECT_TRUE(LONGFROMMR(send(BKM_DELETEPAGE, 0, MPFROMSHORT(BKA_ALL))));
  EXPECT_EQ(top(), 0u);
  EXPECT_EQ(LONGFROMMR(send(BKM_QUERYPAGECOUNT, 0, MPFROMSHORT(BKA_END))), 0u);
  EXPECT_TRUE(events.empty());
  // Identifiers of deleted pages never come back.
  ULONG again = insert(0, BKA_MINOR, BKA_FIRST);
  EXPECT_GT(again, a + 1);
}

TEST_F(NotebookWindowTest, TurnByMessageReturnsAfterTheNotificationAndTheSamePageSendsNothing) {
  ULONG a = insert(0, BKA_MINOR, BKA_FIRST);
  ULONG b = insert(a, BKA_MINOR, BKA_NEXT);
  events.clear();
  EXPECT_TRUE(turn(b));
  events.push_back("returned");
  EXPECT_TRUE(turn(b));
  EXPECT_FALSE(turn(987654321));
  EXPECT_EQ(events, (std::vector<std::string>{sel(a, b), handled(b), "returned"}));
  EXPECT_EQ(top(), b);
}

TEST_F(NotebookWindowTest, NestedTurnFromTheHandlerIsCompleteBeforeTheOuterTurnReturns) {
  ULONG card1 = insert(0, BKA_MINOR, BKA_FIRST);
  ULONG divider = insert(0, BKA_MAJOR, BKA_LAST);
  ULONG card2 = insert(0, BKA_MINOR, BKA_LAST);
  HWND mle = pageWindow(2);
  for (ULONG card : {card1, card2})
    send(BKM_SETPAGEWINDOWHWND, MPFROMLONG(card), MPFROMHWND(mle));
  pump();
  events.clear();
  // Landing on the divider turns on to the card behind it, as page switching does.
  onSelected = [&](const PAGESELECTNOTIFY& n) {
    if (n.ulPageIdNew == divider) turn(card2);
  };
  EXPECT_TRUE(turn(divider));
  events.push_back("returned");
  EXPECT_EQ(events, (std::vector<std::string>{sel(card1, divider), sel(divider, card2),
                                              handled(card2), handled(divider), "returned"}));
  EXPECT_EQ(top(), card2);
  // The divider has no page window, yet the card's window stays shown: the outer turn did not
  // hide it after the nested one showed it.
  EXPECT_TRUE(WinIsWindowVisible(mle));
  events.clear();
  pump();
  EXPECT_EQ(events, (std::vector<std::string>{"paint 2"}));
}

TEST_F(NotebookWindowTest, AnotherThreadsTurnReturnsOnlyAfterTheNestedNotifications) {
  insert(0, BKA_MINOR, BKA_FIRST);
  ULONG divider = insert(0, BKA_MAJOR, BKA_LAST);
  ULONG card2 = insert(0, BKA_MINOR, BKA_LAST);
  std::atomic<int> handledTurns{0};
  onSelected = [&](const PAGESELECTNOTIFY& n) {
    if (n.ulPageIdNew == divider) turn(card2);
    ++handledTurns;
  };
  std::atomic<int> handledWhenReturned{-1};
  std::atomic<ULONG> topWhenReturned{0};
  std::thread worker([&] {
    HAB workerHab = WinInitialize(0);
    HMQ workerQueue = WinCreateMsgQueue(workerHab, 0);
    WinSendMsg(book, BKM_TURNTOPAGE, MPFROMLONG(divider), 0);
    handledWhenReturned = handledTurns.load();
    topWhenReturned =
        LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, 0, MPFROM2SHORT(BKA_TOP, BKA_MINOR)));
    WinPostMsg(owner, WM_CLOSE, 0, 0);  // ends the loop below
    WinDestroyMsgQueue(workerQueue);
    WinTerminate(workerHab);
  });
  QMSG qmsg;
  while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0))
    WinDispatchMsg(hab, &qmsg);
  worker.join();
  EXPECT_EQ(handledWhenReturned, 2);
  EXPECT_EQ(topWhenReturned, card2);
}

TEST_F(NotebookWindowTest, UserInputTurnsPagesAndNotifies) {
  ULONG a = insert(0, BKA_MINOR, BKA_FIRST);
  ULONG dividerB = insert(0, BKA_MAJOR, BKA_LAST);
  ULONG b = insert(0, BKA_MINOR, BKA_LAST);
  send(BKM_SETTABTEXT, MPFROMLONG(dividerB), MPFROMP("~B"));
  events.clear();

  pm::PressNotebookPageButton(book, true);
  EXPECT_EQ(top(), dividerB);
  pm::PressNotebookPageButton(book, true);
  EXPECT_EQ(top(), b);
  pm::PressNotebookPageButton(book, true);  // no page after the last: nothing happens
  pm::ClickNotebookTab(book, a);
  EXPECT_EQ(top(), a);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), book);

  auto key = [&](USHORT flags, USHORT ch, USHORT vk) {
    return WinSendMsg(book, WM_CHAR, MPFROMLONG(flags | (1u << 16)), MPFROM2SHORT(ch, vk));
  };
  key(KC_VIRTUALKEY | KC_ALT, 0, VK_PAGEDOWN);
  EXPECT_EQ(top(), dividerB);
  key(KC_VIRTUALKEY | KC_ALT, 0, VK_PAGEUP);
  EXPECT_EQ(top(), a);
  key(KC_CHAR, 'b', 0);  // the mnemonic of the divider's tab, letter case aside
  EXPECT_EQ(top(), dividerB);
  key(KC_VIRTUALKEY, 0, VK_LEFT);  // no major tab before the divider: the owner's to use
  EXPECT_EQ(top(), dividerB);
  EXPECT_EQ(events,
            (std::vector<std::string>{
                sel(a, dividerB), handled(dividerB), sel(dividerB, b), handled(b), sel(b, a),
                handled(a), sel(a, dividerB), handled(dividerB), sel(dividerB, a), handled(a),
                sel(a, dividerB), handled(dividerB), "owner key " + std::to_string(VK_LEFT)}));
}

TEST_F(NotebookWindowTest, OneWindowServesManyPagesAndIsShownAndSizedOnEachTurn) {
  ULONG a = insert(0, BKA_MINOR, BKA_FIRST);
  ULONG divider = insert(0, BKA_MAJOR, BKA_LAST);
  ULONG b = insert(0, BKA_MINOR, BKA_LAST);
  HWND shared = pageWindow(2);
  send(BKM_SETPAGEWINDOWHWND, MPFROMLONG(a), MPFROMHWND(shared));
  send(BKM_SETPAGEWINDOWHWND, MPFROMLONG(b), MPFROMHWND(shared));
  EXPECT_EQ(HWNDFROMMP(send(BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(b), 0)), shared);
  EXPECT_TRUE(WinIsWindowVisible(shared));  // its page is on top
  pump();

  // The page rectangle of a 400 x 300 notebook with the default tab and button sizes.
  send(BKM_SETDIMENSIONS, MPFROM2SHORT(30, 24), MPFROMSHORT(BKA_MAJORTAB));
  send(BKM_SETDIMENSIONS, MPFROM2SHORT(80, 23), MPFROMSHORT(BKA_MINORTAB));
  send(BKM_SETDIMENSIONS, MPFROM2SHORT(12, 20), MPFROMSHORT(BKA_PAGEBUTTON));
  auto expectPlaced = [&] {
    SWP swp{};
    WinQueryWindowPos(shared, &swp);
    EXPECT_EQ(swp.x, 2);
    EXPECT_EQ(swp.y, 2 + 20);
    EXPECT_EQ(swp.cx, 400 - 4);
    EXPECT_EQ(swp.cy, 300 - 2 - 24 - 23 - (2 + 20));
  };
  expectPlaced();

  turn(divider);
  EXPECT_FALSE(WinIsWindowVisible(shared));  // a page without a window shows empty
  WinSetWindowPos(shared, NULLHANDLE, 0, 0, 5, 5, SWP_SIZE | SWP_MOVE);
  events.clear();
  turn(b);
  EXPECT_TRUE(WinIsWindowVisible(shared));
  expectPlaced();
  pump();
  EXPECT_EQ(events, (std::vector<std::string>{sel(divider, b), handled(b), "paint 2"}));

  // From one page of the window to another it is shown, resumed and painted again.
  events.clear();
  WinEnableWindowUpdate(shared, FALSE);
  turn(a);
  pump();
  EXPECT_EQ(events, (std::vector<std::string>{sel(b, a), handled(a), "paint 2"}));
}

TEST_F(NotebookWindowTest, APageWindowWaitsWhileTheNotebooksDrawingIsSuspended) {
  ULONG a = insert(0, BKA_MINOR, BKA_FIRST);
  ULONG b = insert(a, BKA_MINOR, BKA_NEXT);
  HWND shared = pageWindow(2);
  send(BKM_SETPAGEWINDOWHWND, MPFROMLONG(b), MPFROMHWND(shared));
  pump();
  WinEnableWindowUpdate(book, FALSE);
  turn(b);
  EXPECT_FALSE(WinIsWindowVisible(shared));
  events.clear();
  WinShowWindow(book, TRUE);
  pump();
  EXPECT_TRUE(WinIsWindowVisible(shared));
  EXPECT_EQ(events, (std::vector<std::string>{"paint 2"}));
}

TEST_F(NotebookWindowTest, TabTextsDimensionsAndColoursAreKept) {
  ULONG a = insert(0, BKA_MINOR, BKA_FIRST);
  EXPECT_TRUE(LONGFROMMR(send(BKM_SETTABTEXT, MPFROMLONG(a), MPFROMP("Baker"))));
  char buffer[4];
  BOOKTEXT text{buffer, sizeof buffer};
  EXPECT_EQ(LONGFROMMR(send(BKM_QUERYTABTEXT, MPFROMLONG(a), MPFROMP(&text))), 3u);
  EXPECT_STREQ(buffer, "Bak");  // cut to the buffer, with its terminating zero
  EXPECT_FALSE(LONGFROMMR(send(BKM_SETTABTEXT, MPFROMLONG(a + 99), MPFROMP("x"))));

  struct Dimension {
    USHORT which;
    USHORT cx, cy;
  };
  for (Dimension d : {Dimension{BKA_MAJORTAB, 18, 27}, Dimension{BKA_MINORTAB, 81, 23},
                      Dimension{BKA_PAGEBUTTON, 12, 20}}) {
    EXPECT_TRUE(
        LONGFROMMR(send(BKM_SETDIMENSIONS, MPFROM2SHORT(d.cx, d.cy), MPFROMSHORT(d.which))));
    ULONG got = LONGFROMMR(send(BKM_QUERYDIMENSIONS, 0, MPFROMSHORT(d.which)));
    EXPECT_EQ(LOUSHORT(got), d.cx);
    EXPECT_EQ(HIUSHORT(got), d.cy);
  }
  for (ULONG slot : {1u, 3u, 5u, 7u, 9u}) {
    LONG color = static_cast<LONG>(slot) + 1;
    EXPECT_TRUE(LONGFROMMR(send(BKM_SETNOTEBOOKCOLORS, MPFROMLONG(color), MPFROMLONG(slot))));
  }
  for (ULONG slot : {1u, 3u, 5u, 7u, 9u})
    EXPECT_EQ(static_cast<LONG>(LONGFROMMR(send(BKM_QUERYNOTEBOOKCOLORS, MPFROMLONG(slot), 0))),
              static_cast<LONG>(slot) + 1);
  EXPECT_FALSE(LONGFROMMR(send(BKM_SETNOTEBOOKCOLORS, MPFROMLONG(CLR_RED), MPFROMLONG(11))));
  const pm::Notebook* state = pm::FindNotebook(book);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->layout().minorTab.cx, 81);
  EXPECT_EQ(state->color(BKA_FOREGROUNDMINORCOLORINDEX), 10);

  // Presentation parameters stay readable.
  const char font[] = "10.Helv";
  LONG black = CLR_BLACK;
  WinSetPresParam(book, PP_FONTNAMESIZE, sizeof font, const_cast<char*>(font));
  WinSetPresParam(book, PP_BORDERCOLORINDEX, sizeof black, &black);
  char got[32] = {};
  ULONG found = 0;
  EXPECT_GT(WinQueryPresParam(book, PP_FONTNAMESIZE, 0, &found, sizeof got, got, 0), 0u);
  EXPECT_STREQ(got, "10.Helv");
}

TEST_F(NotebookWindowTest, DeletingTheTopPageBringsTheNextOnTop) {
  ULONG a = insert(0, BKA_MINOR, BKA_FIRST);
  ULONG b = insert(a, BKA_MINOR, BKA_NEXT);
  ULONG c = insert(b, BKA_MINOR, BKA_NEXT);
  turn(b);
  events.clear();
  EXPECT_TRUE(LONGFROMMR(send(BKM_DELETEPAGE, MPFROMLONG(b), MPFROMSHORT(BKA_SINGLE))));
  EXPECT_EQ(top(), c);
  EXPECT_TRUE(LONGFROMMR(send(BKM_DELETEPAGE, MPFROMLONG(c), MPFROMSHORT(BKA_SINGLE))));
  EXPECT_EQ(top(), a);  // nothing behind it: the page before
  EXPECT_EQ(events, (std::vector<std::string>{sel(0, c), handled(c), sel(0, a), handled(a)}));
  EXPECT_FALSE(LONGFROMMR(send(BKM_DELETEPAGE, MPFROMLONG(b), MPFROMSHORT(BKA_SINGLE))));
}

// Tab and Shift+Tab go between the notebook and the window on its page; the keys that window
// has no use for reach the notebook (which turns pages from there) and then the owner.
TEST_F(NotebookWindowTest, TabMovesBetweenTheNotebookAndItsPageWindowWhoseUnusedKeysReachIt) {
  ULONG a = insert(0, BKA_MINOR, BKA_FIRST);
  ULONG b = insert(0, BKA_MINOR, BKA_LAST);
  ULONG divider = insert(0, BKA_MAJOR, BKA_LAST);
  HWND notes =
      WinCreateWindow(owner, WC_MLE, "", 0, 0, 0, 0, 0, owner, HWND_TOP, 2, nullptr, nullptr);
  send(BKM_SETPAGEWINDOWHWND, MPFROMLONG(a), MPFROMHWND(notes));
  send(BKM_SETPAGEWINDOWHWND, MPFROMLONG(b), MPFROMHWND(notes));
  WinSetFocus(HWND_DESKTOP, book);
  pump();
  events.clear();
  auto press = [&](USHORT flags, USHORT vk, USHORT ch = 0) {
    pm::input::Key(flags, vk, ch);
    pump();
  };
  auto focus = [] { return WinQueryFocus(HWND_DESKTOP); };
  auto text = [&] {
    char buffer[16] = {};
    WinQueryWindowText(notes, sizeof buffer, buffer);
    return std::string(buffer);
  };

  press(KC_VIRTUALKEY, VK_TAB);
  EXPECT_EQ(focus(), notes);
  press(KC_CHAR, 0, 'a');        // typed into the notes, not a tab mnemonic
  press(KC_VIRTUALKEY, VK_TAB);  // the notes keep Tab as a character
  EXPECT_EQ(text(), "a\t");
  press(KC_VIRTUALKEY | KC_ALT, VK_PAGEDOWN);
  EXPECT_EQ(top(), b);
  EXPECT_EQ(focus(), notes);
  press(KC_VIRTUALKEY, VK_ESC);
  press(KC_VIRTUALKEY | KC_SHIFT, VK_BACKTAB);
  EXPECT_EQ(focus(), book);
  press(KC_VIRTUALKEY | KC_SHIFT, VK_BACKTAB);  // the notebook's only other stop
  EXPECT_EQ(focus(), notes);
  press(KC_VIRTUALKEY | KC_ALT, VK_PAGEUP);
  EXPECT_EQ(top(), a);
  press(KC_VIRTUALKEY | KC_CTRL, VK_TAB);
  EXPECT_EQ(focus(), book);

  // With no window on the top page, Tab stays and goes on to the owner.
  turn(divider);
  press(KC_VIRTUALKEY, VK_TAB);
  EXPECT_EQ(focus(), book);
  EXPECT_EQ(events,
            (std::vector<std::string>{sel(a, b), handled(b), "owner key " + std::to_string(VK_ESC),
                                      sel(b, a), handled(a), sel(a, divider), handled(divider),
                                      "owner key " + std::to_string(VK_TAB)}));
}

// Twenty letters with a card each; at 40 pels a letter tab the 400 pels notebook shows nine
// letters before the arrows of its letter row.
class ScrollingRowsTest : public NotebookWindowTest {
 protected:
  void SetUp() override {
    NotebookWindowTest::SetUp();
    for (char letter = 'A'; letter < 'A' + 20; ++letter) {
      letters.push_back(insert(0, BKA_MAJOR, BKA_LAST));
      const char text[3] = {'~', letter, '\0'};
      send(BKM_SETTABTEXT, MPFROMLONG(letters.back()), MPFROMP(text));
      cards.push_back(insert(0, BKA_MINOR, BKA_LAST));
    }
    WinSetFocus(HWND_DESKTOP, book);
    events.clear();
  }
  const pm::Notebook& state() { return *pm::FindNotebook(book); }
  pm::NotebookParts parts() {
    SWP size{};
    WinQueryWindowPos(book, &size);
    return state().parts(size.cx, size.cy);
  }
  // The letters shown, as indices among the notebook's letters now.
  std::vector<size_t> shownLetters() {
    std::vector<size_t> shown;
    size_t index = 0;
    for (const pm::NotebookTabPlace& tab : parts().tabs) {
      if (!tab.major) continue;
      if (tab.shown) shown.push_back(index);
      ++index;
    }
    return shown;
  }
  // The top page's tabs are shown.
  void expectTopShown(const std::string& after) {
    for (const pm::NotebookTabPlace& tab : parts().tabs)
      if (tab.current) {
        EXPECT_TRUE(tab.shown) << after << ": tab " << tab.pageId;
      }
  }
  std::vector<ULONG> letters;
  std::vector<ULONG> cards;
};

std::vector<size_t> Letters(size_t first, size_t count) {
  std::vector<size_t> run;
  for (size_t i = first; i < first + count; ++i)
    run.push_back(i);
  return run;
}

TEST_F(ScrollingRowsTest, EveryTurnScrollsTheLetterRowJustEnoughToShowTheTopPage) {
  auto key = [&](USHORT flags, USHORT ch, USHORT vk) {
    pm::input::Key(flags, vk, ch);
    pump();
  };
  EXPECT_EQ(shownLetters(), Letters(0, 9));
  key(KC_CHAR, 't', 0);  // the last letter, far right
  expectTopShown("T");
  EXPECT_EQ(shownLetters(), Letters(11, 9));
  key(KC_CHAR, 'b', 0);  // far left
  expectTopShown("B");
  EXPECT_EQ(shownLetters(), Letters(1, 9));
  for (int i = 0; i < 19; ++i)  // over letters and cards to K's card, one letter past those shown
    key(KC_VIRTUALKEY | KC_ALT, 0, VK_PAGEDOWN);
  EXPECT_EQ(top(), cards[10]);
  EXPECT_EQ(shownLetters(), Letters(2, 9)) << "one tab on from B";
  turn(letters[0]);
  EXPECT_EQ(shownLetters(), Letters(0, 9));
  pm::PressNotebookPageButton(book, false);  // nothing before the first page
  pm::ClickNotebookTab(book, letters[8]);
  pm::PressNotebookPageButton(book, true);
  pm::PressNotebookPageButton(book, true);
  EXPECT_EQ(top(), letters[9]);
  EXPECT_EQ(shownLetters(), Letters(1, 9));
}

TEST_F(ScrollingRowsTest, InsertingDeletingAndResizingKeepTheTopPageShown) {
  turn(cards[8]);
  EXPECT_EQ(shownLetters(), Letters(0, 9));
  // A letter before the top page pushes its tab one place on.
  insert(letters[0], BKA_MAJOR, BKA_PREV);
  expectTopShown("an insertion before it");
  EXPECT_EQ(shownLetters(), Letters(1, 9));
  // Deleting the top page and its letter puts the next letter on top, one place on again.
  send(BKM_DELETEPAGE, MPFROMLONG(letters[8]), MPFROMSHORT(BKA_SINGLE));
  send(BKM_DELETEPAGE, MPFROMLONG(cards[8]), MPFROMSHORT(BKA_SINGLE));
  EXPECT_EQ(top(), letters[9]);
  EXPECT_EQ(shownLetters(), Letters(1, 9));
  // Narrower by two tabs: the row moves on by two; wider again: it fills from the left.
  WinSetWindowPos(book, NULLHANDLE, 0, 0, 320, 300, SWP_SIZE);
  expectTopShown("narrower");
  EXPECT_EQ(shownLetters(), Letters(3, 7));
  WinSetWindowPos(book, NULLHANDLE, 0, 0, 400, 300, SWP_SIZE);
  EXPECT_EQ(shownLetters(), Letters(3, 9));
  // Wider letter tabs show fewer, still with the top page's.
  send(BKM_SETDIMENSIONS, MPFROM2SHORT(80, 20), MPFROMSHORT(BKA_MAJORTAB));
  expectTopShown("wider tabs");
  EXPECT_EQ(shownLetters(), Letters(6, 4));
}

TEST_F(ScrollingRowsTest, AnArrowClickScrollsItsRowWithoutTurningAndTakesTheFocus) {
  HWND other = WinCreateWindow(owner, WC_MLE, "", WS_VISIBLE, 0, 0, 10, 10, owner, HWND_TOP, 3,
                               nullptr, nullptr);
  WinSetFocus(HWND_DESKTOP, other);
  auto click = [&](const RECTL& r) {
    pm::ClickNotebook(book, (r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2);
  };
  const ULONG topBefore = top();
  click(parts().majorArrows.back);  // at the row's start: nothing to scroll back to
  EXPECT_EQ(shownLetters(), Letters(0, 9));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), book);
  EXPECT_FALSE(parts().majorArrows.canBack);
  click(parts().majorArrows.next);
  click(parts().majorArrows.next);
  EXPECT_EQ(shownLetters(), Letters(2, 9));
  EXPECT_TRUE(parts().majorArrows.canBack);
  EXPECT_EQ(top(), topBefore);
  EXPECT_TRUE(events.empty()) << "no page was selected";
  for (int i = 0; i < 20; ++i)
    click(parts().majorArrows.next);
  EXPECT_EQ(shownLetters(), Letters(11, 9));
  EXPECT_FALSE(parts().majorArrows.canNext);
  click(parts().majorArrows.back);
  EXPECT_EQ(shownLetters(), Letters(10, 9));
  // The row stays where the arrows left it until the next turn.
  pm::PressNotebookPageButton(book, true);
  EXPECT_EQ(shownLetters(), Letters(0, 9));
}

}  // namespace
