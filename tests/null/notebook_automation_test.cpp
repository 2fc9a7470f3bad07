// A user turning pages and typing notes through the automation, with the notes editor shared by
// the card pages as the program shares it.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/null/automation.h"
#include "platform/null/automation_controls.h"
#include "platform/null/user.h"
#include "platform/pm/pmbook.h"
#include "platform/pm/pmmle.h"

namespace {

using namespace pm::automation;

// A notebook with two cards and their letter dividers runs on the UI thread while the script turns
// its pages and types. One MLE is the page window of both cards, so turning from card to card
// keeps the same editor on show, while a divider shows none. The owner window records each page
// selection as old and new page id. The script waits for the book handle, then acts through the
// automation and compares the resulting state and the recorded selections.
std::atomic<HWND> book{NULLHANDLE};
std::atomic<HWND> notes{NULLHANDLE};
std::vector<std::string> selections;  // UI thread only; read through Ask

MRESULT OwnerProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // mp2 points to a PAGESELECTNOTIFY for this notification code, so the code is checked before the
  // cast.
  if (msg == WM_CONTROL && SHORT2FROMMP(mp1) == BKN_PAGESELECTED) {
    auto* n = static_cast<PAGESELECTNOTIFY*>(PVOIDFROMMP(mp2));
    selections.push_back(std::to_string(n->ulPageIdCur) + ">" + std::to_string(n->ulPageIdNew));
    return MRFROMLONG(0);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

int Program() {
  HAB hab = WinInitialize(0);
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  WinRegisterClass(hab, "TestClient", OwnerProc, 0, 0);
  HWND client = WinCreateWindow(HWND_DESKTOP, "TestClient", "", WS_VISIBLE, 0, 0, 400, 300,
                                NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
  HWND b = WinCreateWindow(client, WC_NOTEBOOK, "", WS_VISIBLE | WS_TABSTOP, 0, 0, 400, 300, client,
                           HWND_TOP, 1, nullptr, nullptr);
  // Created hidden and without a size: the notebook shows it and fits it to the page, which
  // BKA_AUTOPAGESIZE asks for.
  HWND m = WinCreateWindow(client, WC_MLE, "", MLS_BORDER | MLS_VSCROLL, 0, 0, 0, 0, client,
                           HWND_TOP, 2, nullptr, nullptr);
  WinSendMsg(m, MLM_SETTEXTLIMIT, MPFROMLONG(490), 0);
  auto insert = [&](ULONG reference, USHORT style, USHORT order, const char* tab) {
    ULONG id = LONGFROMMR(WinSendMsg(b, BKM_INSERTPAGE, MPFROMLONG(reference),
                                     MPFROM2SHORT(BKA_AUTOPAGESIZE | style, order)));
    WinSendMsg(b, BKM_SETTABTEXT, MPFROMLONG(id), MPFROMP(tab));
    // Only card pages get the editor; a divider keeps no window.
    if (style == BKA_MINOR) WinSendMsg(b, BKM_SETPAGEWINDOWHWND, MPFROMLONG(id), MPFROMHWND(m));
    return id;
  };
  // The insertions give the order ~A, adams, ~B, Baker, as each divider goes in before its card.
  // The card adams goes in first and so stays the top page although ~A ends up ahead of it.
  ULONG adams = insert(0, BKA_MINOR, BKA_FIRST, "adams");
  insert(adams, BKA_MAJOR, BKA_PREV, "~A");
  ULONG baker = insert(adams, BKA_MINOR, BKA_NEXT, "Baker");
  insert(baker, BKA_MAJOR, BKA_PREV, "~B");
  // Stored after the four insertions, so a script that sees the handle finds a full notebook.
  book = b;
  notes = m;
  QMSG qmsg;
  while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0))
    WinDispatchMsg(hab, &qmsg);
  WinDestroyWindow(client);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return 0;
}

std::vector<std::string> Selections() {
  // Copies the list on the UI thread, so the script never reads it while OwnerProc appends.
  return Ask<std::vector<std::string>>([] { return selections; });
}

// Matches the whole text, including the tilde of a divider. Returns 0, which is no page's id, when
// no tab matches.
ULONG PageWithTab(const NotebookState& state, const std::string& tab) {
  for (auto& page : state.pages)
    if (page.tabText == tab) return page.id;
  return 0;
}

TEST(NotebookAutomationTest, TheUserTurnsPagesAndTypesInTheSharedNotes) {
  pm::automation::RunProgram(Program, [] {
    WaitFor([] { return book != NULLHANDLE; }, "the notebook");
    NotebookState state = ReadNotebook(book);
    ASSERT_EQ(state.pages.size(), 4u);
    ULONG adams = PageWithTab(state, "adams");
    ULONG dividerB = PageWithTab(state, "~B");
    ULONG baker = PageWithTab(state, "Baker");
    EXPECT_EQ(state.topPage, adams);
    EXPECT_EQ(state.shownPageWindow, notes.load());

    ClickTabWithText(book, "Baker");
    EXPECT_EQ(ReadNotebook(book).topPage, baker);
    MleState mle = ReadMle(notes);
    EXPECT_GT(mle.paints, 0u);  // shown on the new page and painted

    // Ten characters and the line break make 11; the backspace then removes the line break and
    // leaves the ten.
    EXPECT_EQ(TypeInMle(notes, "12 Main St\n"), 11u);
    PressMleKey(notes, VK_BACKSPACE);
    mle = ReadMle(notes);
    EXPECT_EQ(mle.text, "12 Main St");
    EXPECT_TRUE(mle.changed);
    EXPECT_EQ(HIUSHORT(mle.undo), MLM_TYPING);

    User user;
    // The notes were typed in last, so the notebook needs the focus for the key to reach it.
    user.focus(book);
    user.pressKey(VK_PAGEUP, KC_ALT);
    EXPECT_EQ(ReadNotebook(book).topPage, dividerB);
    EXPECT_EQ(ReadNotebook(book).shownPageWindow, NULLHANDLE);  // dividers show no window
    PressPageButton(book, true);
    EXPECT_EQ(ReadNotebook(book).topPage, baker);

    auto id = [](ULONG page) { return std::to_string(page); };
    // The first entry comes from the first insertion, when no page was on top yet. The tab click
    // goes from adams straight to Baker, with no entry for the divider between them.
    EXPECT_EQ(Selections(), (std::vector<std::string>{"0>" + id(adams), id(adams) + ">" + id(baker),
                                                      id(baker) + ">" + id(dividerB),
                                                      id(dividerB) + ">" + id(baker)}));
    EXPECT_THROW(ClickTabWithText(book, "Cole"), AutomationError);
    // The handle is valid but belongs to a notebook, so reading it as an MLE must throw rather
    // than return an empty state.
    EXPECT_THROW(ReadMle(book), AutomationError);
  });
}

}  // namespace
