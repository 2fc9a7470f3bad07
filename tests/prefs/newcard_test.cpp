// Creating cards in the New Card dialog, one after another, up to the deck's bound.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/support/features.h"

namespace scenario {
namespace {

// Each scenario opens the New Card dialog from the menu and then presses a button or a key, in
// most cases after filling in its two fields as a user would. The outcome is read from the deck,
// the notebook's top page and the dialog itself, which stays open after an insert. Scenarios that
// leave the deck changed end by closing without saving.
HWND OpenNewCard() {
  Choose(IDM_CARD_NEW);
  return WaitForDialog(IDD_NEWCARD);
}

HWND DialogNotes(HWND dialog) {
  return Ask<HWND>([dialog] { return WinWindowFromID(dialog, IDC_NEWCARD_NOTES); });
}

void Fill(HWND dialog, const std::string& tab, const std::string& notes) {
  TypeIntoField(dialog, IDC_NEWCARD_TABTEXT, tab);
  TypeInMle(DialogNotes(dialog), notes);
}

// Tabs run CardA, CardB and so on, already in sorted order; 19 cards end at CardS, so Zed and Zoe
// sort last. More than 26 would run past the letter Z.
std::vector<Card> Cards(int n) {
  std::vector<Card> cards;
  for (int i = 0; i < n; ++i)
    cards.push_back({"Card" + std::string(1, static_cast<char>('A' + i)), "notes"});
  return cards;
}

TEST(FeatureNewCard, InsertedCardIsShownAndTheDialogIsReadyForTheNext) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "first"}, {"Young", "last"}});
  s.run({s.path("deck")}, [] {
    HWND dialog = OpenNewCard();
    EXPECT_EQ(Inspect(FocusWindow()).id, IDC_NEWCARD_TABTEXT);
    // The tab text has 25 characters, of which the card keeps the first 20.
    Fill(dialog, "Smithsonian-Westbury-Hall", "12 Main St\nSpringfield\n");
    PressDialogButton(dialog, IDC_NEWCARD_INSERT);

    EXPECT_EQ(TopTab(), "Smithsonian-Westbury");
    EXPECT_EQ(NotesText(), "12 Main St\nSpringfield\n");
    // Between Adams and Young, because the deck is kept sorted by tab.
    EXPECT_EQ(Deck()[1], (Card{"Smithsonian-Westbury", "12 Main St\nSpringfield\n"}));
    EXPECT_TRUE(DeckModified());

    EXPECT_TRUE(Inspect(dialog).visible);
    EXPECT_EQ(DialogItemText(dialog, IDC_NEWCARD_TABTEXT), "");
    MleState notes = ReadMle(DialogNotes(dialog));
    EXPECT_EQ(notes.text, "");
    // Emptying the field also leaves its changed flag clear, and the text limit of 490 still
    // holds.
    EXPECT_FALSE(notes.changed);
    EXPECT_EQ(notes.limit, 490u);
    EXPECT_EQ(Inspect(FocusWindow()).id, IDC_NEWCARD_TABTEXT);
    EXPECT_EQ(Inspect(FocusWindow()).parent, dialog);

    // An empty card is a card too.
    PressDialogButton(dialog, IDC_NEWCARD_INSERT);
    // Two cards from the file, the one inserted above and the empty one, whose blank tab sorts
    // first.
    ASSERT_EQ(Deck().size(), 4u);
    EXPECT_EQ(Deck()[0], (Card{"", ""}));
    CloseWithoutSaving();
  });
}

TEST(FeatureNewCard, NineteenthCardGoesIn) {
  Scenario s;
  // Eighteen plus one reaches the bound of 19 without passing it.
  WriteDeckFile(s.path("deck"), Cards(18));
  s.run({s.path("deck")}, [] {
    HWND dialog = OpenNewCard();
    Fill(dialog, "Zed", "the nineteenth");
    PressDialogButton(dialog, IDC_NEWCARD_INSERT);
    EXPECT_FALSE(ShownMessageBox());
    EXPECT_EQ(Deck().size(), 19u);
    EXPECT_EQ(TopTab(), "Zed");
    CloseWithoutSaving();
  });
}

// A refused card is not lost: the dialog keeps it, and the deck is not marked changed.
TEST(FeatureNewCard, TwentiethCardIsRefusedAndTheDialogKeepsWhatWasTyped) {
  Scenario s;
  WriteDeckFile(s.path("deck"), Cards(19));
  s.run({s.path("deck")}, [] {
    HWND dialog = OpenNewCard();
    Fill(dialog, "Zoe", "the twentieth\nline two");
    PressDialogButton(dialog, IDC_NEWCARD_INSERT);
    MessageBoxInfo box = WaitForMessageBox();
    EXPECT_EQ(box.text, "Cannot insert card.  The database for this file is full.");
    EXPECT_EQ(box.style, MB_ERROR);
    AnswerMessageBox(MBID_OK);

    EXPECT_EQ(Deck().size(), 19u);
    EXPECT_FALSE(DeckModified());
    // The top page is still the first card, so the refused one was not shown either.
    EXPECT_EQ(TopTab(), "CardA");
    EXPECT_EQ(DialogItemText(dialog, IDC_NEWCARD_TABTEXT), "Zoe");
    EXPECT_EQ(ReadMle(DialogNotes(dialog)).text, "the twentieth\nline two");
  });
}

TEST(FeatureNewCard, EscHidesTheDialogAndNewShowsItAgainAsItWas) {
  Scenario s;
  s.run({}, [] {
    HWND dialog = OpenNewCard();
    Fill(dialog, "Half", "typed");
    PressDialogKey(dialog, VK_ESC);
    EXPECT_FALSE(Inspect(dialog).visible);
    EXPECT_TRUE(Deck().empty());

    // The same window handle comes back: Esc hides the dialog and does not destroy it, which is
    // why the typed text survives.
    EXPECT_EQ(OpenNewCard(), dialog);
    EXPECT_EQ(DialogItemText(dialog, IDC_NEWCARD_TABTEXT), "Half");
    EXPECT_EQ(ReadMle(DialogNotes(dialog)).text, "typed");
  });
}

TEST(FeatureNewCard, EscInTheNotesFieldHidesTheDialogToo) {
  Scenario s;
  s.run({}, [] {
    HWND dialog = OpenNewCard();
    Fill(dialog, "Half", "typed");
    // The key goes to the window with the focus, so this covers Esc pressed in the multi-line
    // field and not in the tab field.
    TheUser().focus(DialogNotes(dialog));
    TheUser().pressKey(VK_ESC);
    EXPECT_FALSE(Inspect(dialog).visible);
    EXPECT_EQ(ReadMle(DialogNotes(dialog)).text, "typed");
  });
}

TEST(FeatureNewCard, HelpButtonShowsTheDialogsPanel) {
  Scenario s;
  s.run({}, [] {
    HWND dialog = OpenNewCard();
    PressDialogButton(dialog, IDC_HELP);
    EXPECT_EQ(ShownHelpPanel(), PANEL_NEWCARD);
    EXPECT_TRUE(Inspect(dialog).visible);
  });
}

}  // namespace
}  // namespace scenario
