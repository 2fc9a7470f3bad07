// Inserting and deleting cards, each followed by a rebuild of the notebook, and what becomes of
// notes being typed when the notebook is rebuilt.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/shared.h"
#include "resources/ids.h"
#include "tests/support/scenario.h"
#include "view/notebook.h"
#include "view/worker.h"

namespace scenario {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Slot order differs from sort order: adams sorts before Cole although its slot comes second and
// it starts with a small letter. The notebook therefore opens on adams.
const std::vector<Card> kDeck = {{"Cole", "3 Hill"}, {"adams", "1 Road"}};

// A missing card yields a text that names it, so a failed comparison is not mistaken for a card
// with empty notes.
std::string NotesOf(const std::string& tab) {
  for (const Card& card : Deck())
    if (card.tab == tab) return card.notes;
  return "(no card " + tab + ")";
}

// Sends the request straight to the worker, without the menu. It names a page and not a card, so a
// divider's identifier can be passed as well.
void PostDeleteOfPage(ULONG pageId) {
  Act([pageId] { PostToWorker(UM_DELETE_CARD, MPFROMLONG(pageId), MPVOID); });
}

TEST(Insert, TurnsToTheNewCardBehindAnEqualOne) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Smith", "old"}});
  s.run({s.path("deck")}, [] {
    // The two names differ only in case and so sort as equal; the new card must stand behind the
    // old one, and it is the one that comes on top.
    InsertCardThroughDialog("smith", "new");
    EXPECT_THAT(Tabs(), ElementsAre("~S", "Smith", "smith"));
    EXPECT_EQ(TopTab(), "smith");
    EXPECT_EQ(NotesText(), "new");
    EXPECT_TRUE(DeckModified());
    Close();
    Answer(MBID_NO);
  });
  EXPECT_NE(s.output().find("Insert Deck ... Lastname: smith Cards: new \n"), std::string::npos);
}

TEST(Insert, NineteenCardsAreTheMost) {
  Scenario s;
  std::vector<Card> full;
  // Runs from 'A' to 'S', which makes nineteen cards.
  for (char c = 'A'; c < 'A' + 19; ++c)
    full.push_back({std::string(1, c), ""});
  WriteDeckFile(s.path("deck"), full);
  s.run({s.path("deck")}, [] {
    InsertCardThroughDialog("Zed", "");
    MessageBoxInfo box = WaitForMessageBox();
    EXPECT_EQ(box.text, "Cannot insert card.  The database for this file is full.");
    EXPECT_EQ(box.style & MB_ERROR, MB_ERROR);
    Answer(MBID_OK);
    EXPECT_EQ(Deck().size(), 19u);
    EXPECT_EQ(TopTab(), "A");
    Close();
    // Close() returns when the program has ended or has settled on a question, and only the second
    // needs an answer.
    if (!ProgramEnded()) Answer(MBID_NO);
  });
}

TEST(Delete, TheOnlyCardLeavesAnEmptyNotebookThatTakesNoTyping) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Solo", "alone"}});
  s.run({s.path("deck")}, [] {
    PostDeleteOfPage(PageId("Solo"));
    EXPECT_THAT(Deck(), IsEmpty());
    EXPECT_THAT(Tabs(), IsEmpty());
    EXPECT_EQ(ReadNotebook(Notebook()).topPage, 0u);
    TypeNotes("lost?");
    EXPECT_EQ(ReadMle(Notes()).text.find("lost?"), std::string::npos);
    EXPECT_TRUE(DeckModified()) << "the deletion itself changes the deck";
    Close();
    Answer(MBID_NO);
  });
}

TEST(Delete, OfADividerPageOrOnAnEmptyDeckRemovesNothingAndRebuilds) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [] {
    // With Cole on top first, finding adams there later shows that the rebuild chose the page.
    ClickTab("Cole");
    ULONG oldAdams = PageId("adams");
    PostDeleteOfPage(PageId("~C"));
    EXPECT_EQ(Deck().size(), 2u);
    EXPECT_THAT(Tabs(), ElementsAre("~A", "adams", "~C", "Cole"));
    // New page identifiers are the proof of a rebuild, since the cards and tabs look the same as
    // before.
    EXPECT_NE(PageId("adams"), oldAdams);
    EXPECT_EQ(TopTab(), "adams");
    EXPECT_EQ(NotesText(), "1 Road");
    EXPECT_TRUE(Inspect(Notebook()).visible);
    Choose(IDM_FILE_NEW);
    // The notebook has no pages now, so 0 names none. No answer follows Close(), because nothing
    // has changed the new deck.
    PostDeleteOfPage(0);
    EXPECT_THAT(Deck(), IsEmpty());
    Close();
  });
}

// Notes being typed are committed to their card before the pages are replaced.
struct Rebuild {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::function<void()> action;
};

class RebuildWhileTyping : public ::testing::TestWithParam<Rebuild> {};

TEST_P(RebuildWhileTyping, KeepsTheTypingOnItsCard) {
  Scenario s;
  WriteDeckFile(s.path("deck"), kDeck);
  s.run({s.path("deck")}, [] {
    TypeNotes(" 5");
    // The typed " 5" may still be only in the editor at this point, so the action has to save it
    // before it replaces the pages.
    GetParam().action();
    EXPECT_EQ(NotesOf("adams"), "1 Road 5");
    EXPECT_EQ(NotesOf("Cole"), "3 Hill");
    EXPECT_TRUE(DeckModified());
    // Some of the actions leave another card on top, as Insert does with Baker.
    ClickTab("adams");
    EXPECT_EQ(NotesText(), "1 Road 5");
    Close();
    Answer(MBID_NO);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Rebuilds, RebuildWhileTyping,
    ::testing::Values(Rebuild{"Insert", [] { InsertCardThroughDialog("Baker", "4 Row"); }},
                      Rebuild{"DeleteOfADivider", [] { PostDeleteOfPage(PageId("~C")); }},
                      Rebuild{"DeleteOfAnotherCard",
                              [] {
                                // Cole is put back after the deletion so that the shared check of
                                // its notes holds for this case too.
                                ULONG cole = PageId("Cole");
                                PostDeleteOfPage(cole);
                                InsertCardThroughDialog("Cole", "3 Hill");
                              }},
                      Rebuild{"FontChange", [] { Act([] { ApplyAppearance(hwndNotebook); }); }},
                      Rebuild{
                          "RebuildAfterOpen",
                          [] { Act([] { PostToWorker(UM_REBUILD_NOTEBOOK, MPVOID, MPVOID); }); }}),
    [](const ::testing::TestParamInfo<Rebuild>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace scenario
