// Finding cards with the Find dialog: Find from the first card, Find Next without wrapping,
// letter case, the whole 512-byte text area of a card, and the dialog that hides and comes back.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "cards/cardtable.h"
#include "cards/search.h"
#include "resources/ids.h"
#include "tests/support/scenario.h"

namespace scenario {
namespace {

HWND OpenFind() {
  Choose(IDM_CARD_FIND);
  return WaitForDialog(IDD_FIND);
}

enum class Outcome { kTurned, kNotFound };

// Presses Find or Find Next and tells what came of it; a "not found" box is answered.
Outcome Press(HWND find, USHORT button) {
  PressDialogButton(find, button);
  std::optional<MessageBoxInfo> box = ShownMessageBox();
  if (!box) return Outcome::kTurned;
  EXPECT_EQ(box->caption, "Search item not found.");
  EXPECT_EQ(box->text, "");
  EXPECT_EQ(box->owner, find);
  EXPECT_EQ(box->style, MB_OK | MB_WARNING);
  AnswerMessageBox(MBID_OK);
  return Outcome::kNotFound;
}

ULONG FindPosition() {
  return Ask<ULONG>([] { return findPosition; });
}

TEST(FeatureSearch, EmptyDeckReportsNotFound) {
  Scenario s;
  s.run({}, [] {
    HWND find = OpenFind();
    TypeIntoField(find, IDC_FIND_TEXT, "anything");
    EXPECT_EQ(Press(find, IDC_FIND_FIND), Outcome::kNotFound);
    EXPECT_EQ(Press(find, IDC_FIND_NEXT), Outcome::kNotFound);
    EXPECT_TRUE(Inspect(find).visible);
  });
}

TEST(FeatureSearch, FindThenFindNextWithoutWrapping) {
  Scenario s;
  // In sort order: Adams (holds it), Baker, Clark (holds it), Dunn.
  WriteDeckFile(s.path("deck"), {{"Clark", "3 Oak Lane"},
                                 {"Baker", "Elm Street"},
                                 {"Adams", "1 Oak Road"},
                                 {"Dunn", "Pine"}});
  s.run({s.path("deck")}, [] {
    HWND find = OpenFind();
    TypeIntoField(find, IDC_FIND_TEXT, "Oak");
    const struct {
      USHORT button;
      Outcome outcome;
      const char* top;
      ULONG position;
    } steps[] = {
        {IDC_FIND_FIND, Outcome::kTurned, "Adams", 0},
        {IDC_FIND_NEXT, Outcome::kTurned, "Clark", 2},
        {IDC_FIND_NEXT, Outcome::kNotFound, "Clark", 4},
        {IDC_FIND_NEXT, Outcome::kNotFound, "Clark", 5},
        {IDC_FIND_FIND, Outcome::kTurned, "Adams", 0},
    };
    for (const auto& step : steps) {
      EXPECT_EQ(Press(find, step.button), step.outcome) << step.top << " " << step.position;
      EXPECT_EQ(TopTab(), step.top);
      EXPECT_EQ(FindPosition(), step.position);
    }
  });
}

TEST(FeatureSearch, FindNextSearchesTheNewTextFromTheCardAfterTheLastFound) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "red"}, {"Baker", "blue"}, {"Clark", "red blue"}});
  s.run({s.path("deck")}, [] {
    HWND find = OpenFind();
    TypeIntoField(find, IDC_FIND_TEXT, "blue");
    EXPECT_EQ(Press(find, IDC_FIND_FIND), Outcome::kTurned);
    EXPECT_EQ(TopTab(), "Baker");
    ReplaceFieldText(find, IDC_FIND_TEXT, "red");
    EXPECT_EQ(Press(find, IDC_FIND_NEXT), Outcome::kTurned);
    EXPECT_EQ(TopTab(), "Clark");
  });
}

TEST(FeatureSearch, LetterCaseCountsOnlyWithTheCheckBox) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "nothing"}, {"Smith", "12 Main St"}});
  s.run({s.path("deck")}, [] {
    HWND find = OpenFind();
    const struct {
      const char* text;
      bool caseSensitive;
      Outcome outcome;
    } cases[] = {
        {"main st", false, Outcome::kTurned}, {"main st", true, Outcome::kNotFound},
        {"Main St", true, Outcome::kTurned},  {"SMITH", false, Outcome::kTurned},
        {"SMITH", true, Outcome::kNotFound},  {"Smith", true, Outcome::kTurned},
        {"", true, Outcome::kTurned},
    };
    for (const auto& c : cases) {
      ReplaceFieldText(find, IDC_FIND_TEXT, c.text);
      if (IsChecked(find, IDC_FIND_CASE) != c.caseSensitive) PressDialogButton(find, IDC_FIND_CASE);
      EXPECT_EQ(Press(find, IDC_FIND_FIND), c.outcome) << c.text << " " << c.caseSensitive;
      if (c.outcome == Outcome::kTurned) {
        EXPECT_EQ(TopTab(), std::strlen(c.text) ? "Smith" : "Adams") << c.text;
      }
    }
  });
}

// The search covers all 512 bytes of tab text and notes, whatever lies behind their zeros, up
// to the last byte of the notes; a match never joins the tab text to the notes.
TEST(FeatureSearch, CoversTheWholeTextAreaOfACard) {
  Scenario s;
  std::string bytes = CardFileBytes({{"Adams", "short"}, {"Baker", ""}, {"Clark", ""}});
  CardTable table;
  std::memcpy(&table, bytes.data(), sizeof table);
  // Adams: notes cut short by editing kept an old word behind their zero.
  std::memcpy(table.cards[0].notes, "short\0oldword", 13);
  // Baker: 490 characters of notes ending in the word.
  std::string notes = std::string(485, '.') + "zebra";
  std::memcpy(table.cards[1].notes, notes.c_str(), notes.size() + 1);
  // Clark: a tab text ending "ab", notes starting "cd".
  std::memcpy(table.cards[2].tabText, "Clarkab", 8);
  std::memcpy(table.cards[2].notes, "cd", 3);
  WriteBytes(s.path("deck"), std::string(reinterpret_cast<const char*>(&table), sizeof table));

  s.run({s.path("deck")}, [] {
    HWND find = OpenFind();
    const struct {
      const char* text;
      Outcome outcome;
      const char* top;
    } cases[] = {
        {"oldword", Outcome::kTurned, "Adams"},  {"zebra", Outcome::kTurned, "Baker"},
        {"zebra.", Outcome::kNotFound, nullptr}, {"abcd", Outcome::kNotFound, nullptr},
        {"kab", Outcome::kTurned, "Clarkab"},
    };
    for (const auto& c : cases) {
      ReplaceFieldText(find, IDC_FIND_TEXT, c.text);
      EXPECT_EQ(Press(find, IDC_FIND_FIND), c.outcome) << c.text;
      if (c.top) {
        EXPECT_EQ(TopTab(), c.top) << c.text;
      }
    }
  });
}

TEST(FeatureSearch, SearchCardRefusesTextLongerThanTheArea) {
  std::memset(&cardTable, 0, sizeof cardTable);
  cardTable.count = 1;
  cardTable.cards[0].pageId = 7;
  std::memset(reinterpret_cast<char*>(&cardTable.cards[0]) + offsetof(CardRecord, tabText), 'x',
              TAB_TEXT_SIZE + NOTES_SIZE);
  EXPECT_EQ(SearchCard(0, std::string(512, 'x').c_str(), TRUE), 7u);
  EXPECT_EQ(SearchCard(0, std::string(513, 'x').c_str(), TRUE), 0u);
  EXPECT_EQ(SearchCard(1, "x", TRUE), 0u);
  EXPECT_EQ(SearchCard(-1, "x", TRUE), 0u);
}

TEST(FeatureSearch, EscHidesTheDialogAndFindShowsItAgainWithItsContents) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "x"}});
  s.run({s.path("deck")}, [] {
    HWND find = OpenFind();
    TypeIntoField(find, IDC_FIND_TEXT, "kept");
    PressDialogButton(find, IDC_FIND_CASE);
    PressDialogKey(find, VK_ESC);
    EXPECT_FALSE(Inspect(find).visible);
    EXPECT_EQ(OpenFind(), find);
    EXPECT_EQ(DialogItemText(find, IDC_FIND_TEXT), "kept");
    EXPECT_TRUE(IsChecked(find, IDC_FIND_CASE));
  });
}

}  // namespace
}  // namespace scenario
