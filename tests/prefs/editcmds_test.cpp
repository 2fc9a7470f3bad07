// The Edit menu: which items can be chosen as it opens, Undo of a colour change, and Card to
// Clipboard.

#include <gtest/gtest.h>

#include "resources/ids.h"
#include "tests/support/features.h"
#include "view/viewcolours.h"

namespace scenario {
namespace {

struct EditItems {
  bool undo, cut, copy, paste, clear, cardToClipboard;
  bool operator==(const EditItems&) const = default;
};

void PrintTo(const EditItems& e, std::ostream* os) {
  *os << "undo " << e.undo << " cut " << e.cut << " copy " << e.copy << " paste " << e.paste
      << " clear " << e.clear << " card " << e.cardToClipboard;
}

EditItems ReadEditItems() {
  return {
      MenuItemEnabled(IDM_EDIT, IDM_EDIT_UNDO),  MenuItemEnabled(IDM_EDIT, IDM_EDIT_CUT),
      MenuItemEnabled(IDM_EDIT, IDM_EDIT_COPY),  MenuItemEnabled(IDM_EDIT, IDM_EDIT_PASTE),
      MenuItemEnabled(IDM_EDIT, IDM_EDIT_CLEAR), MenuItemEnabled(IDM_EDIT, IDM_EDIT_CARDTOCLIP)};
}

// Clears the editor's undo state, so that tests which expect nothing to undo do not depend on what
// loading the deck left behind.
void ForgetUndo() {
  Act([] { WinSendMsg(hwndMle, MLM_RESETUNDO, MPVOID, MPVOID); });
}

TEST(FeatureEdit, ItemsFollowSelectionUndoAndClipboardEachTimeTheMenuOpens) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "hello world"}});
  s.run({s.path("deck")}, [] {
    ASSERT_EQ(NotesText(), "hello world");
    ForgetUndo();
    SetClipboard("some text");
    const struct {
      const char* what;
      IPT anchor, cursor;
      int clipboard;  // 0 no text, 1 text, 2 cannot be opened
      // Cut, Copy and Clear follow the selection, whichever end the cursor is at; Paste follows
      // the clipboard. A clipboard that cannot be opened counts as having text, so Paste is
      // enabled.
      EditItems items;
    } cases[] = {
        {"cursor only", 3, 3, 1, {false, false, false, true, false, true}},
        {"selection", 1, 4, 1, {false, true, true, true, true, true}},
        {"backwards selection", 4, 1, 1, {false, true, true, true, true, true}},
        {"no text on the clipboard", 4, 1, 0, {false, true, true, false, true, true}},
        {"clipboard cannot be opened", 3, 3, 2, {false, false, false, true, false, true}},
    };
    for (const auto& c : cases) {
      SelectInMle(Notes(), c.anchor, c.cursor);
      RefuseClipboard(c.clipboard == 2);
      // A refused clipboard is not set, so the last case keeps the empty one of the case before
      // it. That Paste is enabled there can therefore not come from text left on the clipboard.
      if (c.clipboard != 2)
        SetClipboard(c.clipboard ? std::optional<std::string>("text") : std::nullopt);
      EXPECT_EQ(ReadEditItems(), c.items) << c.what;
    }
    RefuseClipboard(false);
    // Typing gives the editor something to undo, the one item state that the table leaves at false
    // throughout.
    TypeNotes("!");
    EXPECT_TRUE(MenuItemEnabled(IDM_EDIT, IDM_EDIT_UNDO));
    // The typed character has changed the card, so the scenario ends by closing without saving.
    CloseWithoutSaving();
  });
}

// Apply sets the background, then the text colour; a colour that stays as it was is no change
// for the notes. Undo takes back the last change and both colours are read again from the notes.
struct ColourUndo {
  const char* name;
  const char* foreground;  // chosen in the dialog; nullptr: left as it is
  const char* background;
  LONG textAfter, backAfter;
};

void PrintTo(const ColourUndo& c, std::ostream* os) {
  *os << c.name;
}

class FeatureEditColourUndo : public testing::TestWithParam<ColourUndo> {};

TEST_P(FeatureEditColourUndo, RevertsTheLastColourOfTheNotesAndRereadsBothColours) {
  const ColourUndo& c = GetParam();
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "notes"}});
  s.run({s.path("deck")}, [&c] {
    Choose(IDM_OPTIONS_COLORS);
    HWND colours = WaitForDialog(IDD_COLORS);
    // A null foreground leaves the dialog's choice alone, so Apply changes only the background.
    if (c.foreground) {
      ASSERT_TRUE(ChooseComboItem(colours, IDC_COLORS_FGCARD, c.foreground));
    }
    ASSERT_TRUE(ChooseComboItem(colours, IDC_COLORS_BGCARD, c.background));
    PressDialogButton(colours, IDC_COLORS_APPLY);
    PressDialogKey(colours, VK_ESC);
    // Read after Apply and before Undo: this is the colour the notebook should still have at the
    // end, even when the notes go back to black.
    const LONG foreground = ViewColour(0);
    EXPECT_EQ(ViewColour(1), CLR_YELLOW);

    Choose(IDM_EDIT_UNDO);
    // A failed Undo would show a message box, so its absence means that the editor took the change
    // back.
    EXPECT_FALSE(ShownMessageBox());
    MleState notes = ReadMle(Notes());
    EXPECT_EQ(notes.textColor, c.textAfter);
    EXPECT_EQ(notes.backColor, c.backAfter);
    EXPECT_EQ(ViewColour(0), c.textAfter);
    EXPECT_EQ(ViewColour(1), c.backAfter);
    // The notebook keeps the newer colours until they are next set.
    NotebookState book = ReadNotebook(Notebook());
    EXPECT_EQ(book.colors[BKA_FOREGROUNDMINORCOLORINDEX], foreground);
    EXPECT_EQ(book.colors[BKA_FOREGROUNDMAJORCOLORINDEX], foreground);
    EXPECT_EQ(book.colors[BKA_BACKGROUNDPAGECOLORINDEX], CLR_YELLOW);
  });
}

// With both colours chosen the text colour is set last, so Undo turns dark blue back to black and
// yellow stays. With only the background chosen, that is the last change, and Undo turns yellow
// back to white.
INSTANTIATE_TEST_SUITE_P(
    Changes, FeatureEditColourUndo,
    testing::Values(ColourUndo{"BothColours", "Dark Blue", "Yellow", CLR_BLACK, CLR_YELLOW},
                    ColourUndo{"OnlyTheBackground", nullptr, "Yellow", CLR_BLACK, CLR_WHITE}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(FeatureEdit, UndoWithNothingToUndoShowsMessage18OwnedByTheNotes) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "notes"}});
  s.run({s.path("deck")}, [&s] {
    ForgetUndo();
    LONG before = ViewColour(0);
    TheUser().focus(Notes());
    // The menu item is disabled when there is nothing to undo, so the command is given by its key,
    // Alt+Backspace.
    TheUser().pressKey(VK_BACKSPACE, KC_ALT);
    MessageBoxInfo box = WaitForMessageBox();
    EXPECT_EQ(box.text, "Failed to Undo.");
    EXPECT_EQ(box.owner, Notes());
    EXPECT_EQ(box.style, MB_ERROR);
    EXPECT_TRUE(s.driver().alarms().empty());
    Answer(MBID_OK);
    EXPECT_EQ(ViewColour(0), before);
  });
}

TEST(FeatureEdit, CardToClipboardCopiesAllTheNotesAndSelectsThem) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "1 Oak Road\nSpringfield"}});
  s.run({s.path("deck")}, [] {
    // A bare cursor inside the text, with nothing selected, shows that the command takes all the
    // notes whatever the selection was.
    SelectInMle(Notes(), 2, 2);
    Choose(IDM_EDIT_CARDTOCLIP);
    EXPECT_EQ(Clipboard(), "1 Oak Road\nSpringfield");
    MleState notes = ReadMle(Notes());
    // Either end of the selection may be the anchor, so the smaller and larger positions are
    // compared. The end is 10 characters, 1 line break and 11 characters, which makes 22.
    EXPECT_EQ(std::min(notes.anchor, notes.cursor), 0);
    EXPECT_EQ(std::max(notes.anchor, notes.cursor), 22);
  });
}

// After File New the notes editor still holds the discarded card's text, hidden: none of it may
// reach the clipboard.
TEST(FeatureEdit, CardToClipboardWithoutACardOnTopCopiesNothing) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "discarded notes"}});
  s.run({s.path("deck")}, [&] {
    // A known text has to be there first, or a clipboard left alone could not be told from one
    // that was emptied.
    SetClipboard("kept");
    Choose(IDM_FILE_NEW);
    Choose(IDM_EDIT_CARDTOCLIP);
    EXPECT_EQ(Clipboard(), "kept");
    // Exactly one warning sound, so the refusal is not silent.
    EXPECT_EQ(s.driver().alarms(), std::vector<ULONG>{WA_WARNING});
  });
}

TEST(FeatureEdit, CutCopyPasteAndClearGoThroughTheNotes) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "abcdef"}});
  s.run({s.path("deck")}, [] {
    SelectInMle(Notes(), 0, 2);
    Choose(IDM_EDIT_COPY);
    EXPECT_EQ(Clipboard(), "ab");
    // Each step builds on the text left by the one before: cutting "cd" from "abcdef" leaves
    // "abef", and pasting at its end, position 4, gives "abefcd".
    SelectInMle(Notes(), 2, 4);
    Choose(IDM_EDIT_CUT);
    EXPECT_EQ(Clipboard(), "cd");
    EXPECT_EQ(NotesText(), "abef");
    SelectInMle(Notes(), 4, 4);
    Choose(IDM_EDIT_PASTE);
    EXPECT_EQ(NotesText(), "abefcd");
    SelectInMle(Notes(), 0, 1);
    Choose(IDM_EDIT_CLEAR);
    EXPECT_EQ(NotesText(), "befcd");
    // Clear removed the "a" without putting it on the clipboard, which still holds the "cd" from
    // Cut.
    EXPECT_EQ(Clipboard(), "cd");
    CloseWithoutSaving();
  });
}

}  // namespace
}  // namespace scenario
