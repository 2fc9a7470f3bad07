// Turning pages: divider pages lead on to a card, the notes follow the card on top, and edits
// stay with the card they were typed on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "base/shared.h"
#include "cards/cardtable.h"
#include "platform/driver/input.h"
#include "platform/pm/mle/input.h"
#include "platform/pm/notebook/input.h"
#include "tests/support/scenario.h"
#include "view/pagesync.h"
#include "view/worker.h"

namespace scenario {
namespace {

const std::vector<Card> kDeck = {
    {"Cole", "3 Hill"}, {"brown", "2 Lane"}, {"adams", "1 Road"}, {"Baker", "4 Row"}};

Card CardNamed(const std::string& tab) {
  for (const Card& card : Deck())
    if (card.tab == tab) return card;
  return {};
}

struct Turn {
  const char* name;
  const char* from;  // the card on top before
  std::function<void()> action;
  const char* lands;  // the card on top afterwards
};

class Turning : public ::testing::TestWithParam<Turn> {};

TEST_P(Turning, LandsOnACardAndShowsItsNotes) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [] {
    const Turn& turn = GetParam();
    ClickTab(turn.from);
    ASSERT_EQ(TopTab(), turn.from);
    turn.action();
    EXPECT_EQ(TopTab(), turn.lands);
    EXPECT_EQ(NotesText(), CardNamed(turn.lands).notes);
    EXPECT_FALSE(DeckModified());
    Close();
  });
}

INSTANTIATE_TEST_SUITE_P(
    AcrossDividers, Turning,
    ::testing::Values(
        Turn{"ForwardFromTheLastCardOfALetter", "adams", PageForward, "Baker"},
        Turn{"BackFromTheFirstCardOfALetter", "Baker", PageBack, "adams"},
        Turn{"BackFromTheFirstCardOfTheDeck", "adams", PageBack, "adams"},
        Turn{"ForwardWithinALetter", "Baker", PageForward, "brown"},
        Turn{"DividerTabWhileItsFirstCardIsOnTop", "Baker", [] { ClickTab("B"); }, "adams"},
        Turn{"DividerTabFromAnotherPage", "Cole", [] { ClickTab("B"); }, "Baker"},
        Turn{"DividerTabOfTheFirstLetterFromItsCard", "adams", [] { ClickTab("A"); }, "adams"}),
    [](const ::testing::TestParamInfo<Turn>& param) { return std::string(param.param.name); });

TEST(PageSync, EditsGoIntoTheCardThatIsLeft) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [] {
    TypeNotes(", Town");
    ClickTab("Cole");
    EXPECT_EQ(CardNamed("adams").notes, "1 Road, Town");
    EXPECT_TRUE(DeckModified());
    EXPECT_EQ(NotesText(), "3 Hill");
    EXPECT_FALSE(ReadMle(Notes()).changed);
    EXPECT_EQ(FocusWindow(), Notebook());
    ClickTab("adams");
    EXPECT_EQ(NotesText(), "1 Road, Town");
    Close();
    Answer(MBID_NO);
  });
}

// Tab takes the keyboard from the notebook into the notes and Shift+Tab back; from the notes
// Alt+Page Down still turns the page, which hands the keyboard to the notebook again.
TEST(PageSync, TheKeyboardGoesIntoTheNotesAndTurnsPagesFromThere) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [] {
    // The script starts once the program has its message queue, which may be before it has
    // given the notebook the keyboard.
    Settle();
    ASSERT_EQ(FocusWindow(), Notebook());
    TheUser().pressKey(VK_TAB);
    EXPECT_EQ(FocusWindow(), Notes());
    TheUser().pressKey(VK_END, KC_CTRL);
    TheUser().type(" 5");
    EXPECT_EQ(TopTab(), "adams");
    TheUser().pressKey(VK_PAGEDOWN, KC_ALT);
    EXPECT_EQ(TopTab(), "Baker");
    EXPECT_EQ(CardNamed("adams").notes, "1 Road 5");
    EXPECT_EQ(FocusWindow(), Notebook());
    TheUser().pressKey(VK_TAB);
    TheUser().pressKey(VK_PAGEUP, KC_ALT);
    EXPECT_EQ(TopTab(), "adams");
    TheUser().pressKey(VK_TAB);
    TheUser().pressKey(VK_BACKTAB, KC_SHIFT);
    EXPECT_EQ(FocusWindow(), Notebook());
    TheUser().type("c");  // a letter for the notebook again
    EXPECT_EQ(TopTab(), "Cole");
    EXPECT_EQ(NotesText(), "3 Hill");
    Close();
    Answer(MBID_NO);
  });
}

TEST(PageSync, TurningWithoutEditingCopiesNothing) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [] {
    std::vector<Card> before = Deck();
    for (const char* tab : {"Cole", "brown", "B", "adams"})
      ClickTab(tab);
    PageForward();
    PageBack();
    EXPECT_EQ(Deck(), before);
    EXPECT_FALSE(DeckModified());
    Close();
    EXPECT_TRUE(ProgramEnded());
  });
}

TEST(PageSync, NotesOfFullLengthAreCopiedWhole) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Empty", ""}, {"Full", "x"}});
  s.run({s.path("deck")}, [] {
    ClickTab("Empty");
    TypeNotes(std::string(500, 'n'));  // the notes field holds 490 of them
    ClickTab("Full");
    EXPECT_EQ(CardNamed("Empty").notes, std::string(490, 'n'));
    Close();
    Answer(MBID_NO);
  });
}

// The user types the moment a page has turned, before the worker has loaded the new card's
// notes: the typing goes to the card whose notes the editor held, never to another card, and
// nothing typed is lost.
TEST(PageSync, TypingRightAfterATurnStaysWithTheCardItWasTypedOn) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [] {
    HWND book = Notebook();
    HWND notes = Notes();
    ULONG cole = PageId("Cole");
    ULONG adams = PageId("adams");
    // Within one action: the editor still holds adams's notes when the typing arrives.
    Act([=] {
      pm::ClickNotebookTab(book, cole);
      pm::SelectMleText(notes, 6, 6);
      pm::TypeMleText(notes, " (a)");
    });
    EXPECT_EQ(CardNamed("adams").notes, "1 Road (a)");
    EXPECT_EQ(CardNamed("Cole").notes, "3 Hill");
    EXPECT_EQ(NotesText(), "3 Hill");
    // Input queued right behind the turn, as a fast typist's would be.
    pm::PostInput([=] { pm::ClickNotebookTab(book, adams); });
    pm::PostInput([=] { pm::TypeMleText(notes, "(b)"); });
    Settle();
    // The typing may come before or after the worker's load; what is still only in the editor
    // goes to its card the way a page turn or the close would take it.
    Act([] { CommitCurrentNotes(); });
    int copies = 0;
    for (const Card& card : Deck())
      for (std::size_t at = card.notes.find("(b)"); at != std::string::npos;
           at = card.notes.find("(b)", at + 1))
        ++copies;
    EXPECT_EQ(copies, 1);
    EXPECT_NE(CardNamed("adams").notes.find("1 Road (a)"), std::string::npos);
    EXPECT_EQ(NotesText(), CardNamed("adams").notes);
    Close();
    Answer(MBID_NO);
  });
}

// After every rebuild the card on top has new page identifiers, so its notes are loaded anew
// even when the same card comes on top again.
TEST(PageSync, ARebuildLoadsTheNotesOfTheCardOnTopAgain) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [] {
    ASSERT_EQ(TopTab(), "adams");
    Act([] {
      std::strcpy(cardTable.cards[cardTable.cards[0].sortOrder].notes, "changed");
      PostToWorker(UM_REBUILD_NOTEBOOK, MPVOID, MPVOID);
    });
    EXPECT_EQ(TopTab(), "adams");
    EXPECT_EQ(NotesText(), "changed");
    Close();
  });
}

TEST(PageSync, RepeatedLoadRequestsShowTheSameNotes) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [] {
    ClickTab("brown");
    TypeNotes(" 9");
    Act([] {
      PostToWorker(UM_LOAD_PAGE_TEXT, MPVOID, MPVOID);
      PostToWorker(UM_LOAD_PAGE_TEXT, MPVOID, MPVOID);
    });
    EXPECT_EQ(NotesText(), "2 Lane 9");
    EXPECT_EQ(CardNamed("brown").notes, "2 Lane 9");
    Close();
    Answer(MBID_NO);
  });
}

}  // namespace
}  // namespace scenario
