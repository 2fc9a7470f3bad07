// How the deck appears in the notebook: page order, divider pages, tab sizes, font and colours.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "base/shared.h"
#include "resources/ids.h"
#include "tests/support/scenario.h"
#include "view/notebook.h"

namespace scenario {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Notebook, CardsStandInSortOrderBehindTheirLetterDividers) {
  Scenario s;
  WriteDeckFile(s.path("deck"),
                {{"Cole", "3 Hill"}, {"brown", "2 Lane"}, {"adams", "1 Road"}, {"Baker", "4 Row"}});
  s.run({s.path("deck")}, [] {
    // The slots hold Cole, brown, adams, Baker, so the order comes from sorting without regard to
    // case. A divider stands before the first card of its letter, and Baker and brown share one.
    EXPECT_THAT(Tabs(), ElementsAre("~A", "adams", "~B", "Baker", "brown", "~C", "Cole"));
    EXPECT_EQ(TopTab(), "adams");
    EXPECT_EQ(NotesText(), "1 Road");
    // The table is copied on the UI thread, so the checks below work on one fixed state.
    auto entries = Ask<std::vector<LetterTabEntry>>(
        [] { return std::vector<LetterTabEntry>(LetterTabTable, LetterTabTable + 26); });
    NotebookState book = ReadNotebook(Notebook());
    const auto& pages = book.pages;
    // Each entry pairs a divider with the first card behind it. B has pages 2 and 3; brown, on
    // page 4, is its second card and appears in no entry.
    EXPECT_EQ(entries[0].letterPageId, pages[0].id);
    EXPECT_EQ(entries[0].firstCardPageId, pages[1].id);
    EXPECT_EQ(entries[1].letterPageId, pages[2].id);
    EXPECT_EQ(entries[1].firstCardPageId, pages[3].id);
    EXPECT_EQ(entries[2].letterPageId, pages[5].id);
    EXPECT_EQ(entries[2].firstCardPageId, pages[6].id);
    // A letter without cards has no divider, which the table shows as page 0.
    for (int letter = 3; letter < 26; ++letter)
      EXPECT_EQ(entries[letter].letterPageId, 0u);
    // The mask leaves the two tab kinds alone: a divider has a major tab and a card a minor one.
    EXPECT_EQ(pages[0].style & (BKA_MAJOR | BKA_MINOR), BKA_MAJOR);
    EXPECT_EQ(pages[1].style & (BKA_MAJOR | BKA_MINOR), BKA_MINOR);
    // The card's page carries the notes field, while a divider's page has no window of its own.
    EXPECT_EQ(pages[1].window, Notes());
    EXPECT_EQ(pages[0].window, NULLHANDLE);
    // The null metrics advance 7 pels a character and have a baseline extent of 16 at the
    // default size: minor tabs are sized by the widest text ("Baker", "brown") plus 11.
    EXPECT_EQ(book.minorTab[0], 5 * 7 + 11);
    // The height does not depend on the text: 16 + 7 = 23 pels for a minor tab.
    EXPECT_EQ(book.minorTab[1], 16 + 7);
    // The tilde adds no width, so "~A" counts as one character: 7 + 11 = 18 pels.
    EXPECT_EQ(book.majorTab[0], 7 + 11);
    EXPECT_EQ(book.majorTab[1], 16 + 11);
    Close();
  });
  EXPECT_NE(s.output().find("Inserting ... Lastname: adams \n Cards: 1 Road \n"),
            std::string::npos);
}

TEST(Notebook, EqualTabTextsAndTextsWithoutALetterEachGetTheirOwnPage) {
  Scenario s;
  // Beside the letters: the bytes just before and just past 'A' to 'Z' and 'a' to 'z'.
  WriteDeckFile(s.path("deck"), {{"smith", "b"},
                                 {"Smith", "a"},
                                 {"_zeta", "z"},
                                 {"\x90mile", "e"},
                                 {"", "empty"},
                                 {"7 Seas", "7"},
                                 {"Zola", "o"},
                                 {"[note", "bracket"},
                                 {"@home", "at"},
                                 {"`tick", "grave"},
                                 {"{brace", "brace"}});
  s.run({s.path("deck")}, [] {
    // Capitals sort as small letters, so '@', '[', '_' and '`' come before every letter, '{' and
    // bytes of 128 or more after 'z'; equal texts keep their slot order. Only letters get a
    // divider.
    EXPECT_THAT(Tabs(), ElementsAre("", "7 Seas", "@home", "[note", "_zeta", "`tick", "~S", "smith",
                                    "Smith", "~Z", "Zola", "{brace", "\x90mile"));
    // TopTab() also returns an empty text when there is no page, so the notes below are what shows
    // that the unnamed card is on top.
    EXPECT_EQ(TopTab(), "");
    EXPECT_EQ(NotesText(), "empty");
    auto entries = Ask<std::vector<LetterTabEntry>>(
        [] { return std::vector<LetterTabEntry>(LetterTabTable, LetterTabTable + 26); });
    // Only S, at index 18, and Z, at index 25, may have a divider; the letter is printed when a
    // check fails.
    for (int letter = 0; letter < 26; ++letter)
      EXPECT_EQ(entries[letter].letterPageId != 0, letter == 'S' - 'A' || letter == 'Z' - 'A')
          << static_cast<char>('A' + letter);
    ClickTab("[note");
    EXPECT_EQ(NotesText(), "bracket");
    Close();
  });
}

TEST(Notebook, AnEmptyDeckHasNoPages) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {});
  s.run({s.path("deck")}, [] {
    EXPECT_THAT(Tabs(), IsEmpty());
    NotebookState book = ReadNotebook(Notebook());
    EXPECT_EQ(book.topPage, 0u);
    // Without cards there is no widest text, and the 11 pels of margin are not added either.
    EXPECT_EQ(book.minorTab[0], 0);
    EXPECT_EQ(Ask<ULONG>([] { return maxTabWidth; }), 0u);
    Close();
  });
}

TEST(Notebook, TheStoredFontSetsTheTabFontWithWholePointsAndTheNotesFont) {
  Scenario s;
  std::string profile = ProfileBytes(0, 0, 400, 300, CLR_WHITE, CLR_BLACK, CLR_WHITE);
  // A FIXED has sixteen bits of fraction, so 10.5 is 655360 + 32768 = 688128.
  FIXED tenAndAHalf = 10 * 65536 + 32768;
  // ProfileBytes has no font parameters, so the size and the face name are written over its zeros.
  // The offsets 20 and 32 follow the layout of ProfileBlob and must change with it.
  std::memcpy(profile.data() + 20, &tenAndAHalf, 4);
  // Eight bytes are the seven letters and the terminating zero.
  std::memcpy(profile.data() + 32, "Courier", 8);
  // Both values must be in place before run(), and written after the Scenario exists, so that they
  // land in its own profile.
  WriteProfileValue("Version", Le32(1000));
  WriteProfileValue("Profile", profile);
  s.run({}, [] {
    std::string font = Ask<std::string>([] {
      char text[64] = "";
      ULONG found = 0;
      WinQueryPresParam(hwndNotebook, PP_FONTNAMESIZE, 0, &found, sizeof text, text, 0);
      return std::string(text);
    });
    // The half point is dropped, not rounded up: 10.5 becomes 10.
    EXPECT_EQ(font, "10.Courier");
    EXPECT_STREQ(ReadMle(Notes()).font.szFacename, "Courier");
    Close();
  });
}

// The three stored colours all differ, so a colour that goes to the wrong part shows up.
TEST(Notebook, ViewColoursPaintTheNotesTabsPagesAndDeck) {
  Scenario s;
  WriteProfileValue("Version", Le32(1000));
  WriteProfileValue("Profile",
                    ProfileBytes(0, 0, 400, 300, CLR_YELLOW, CLR_DARKBLUE, CLR_PALEGRAY));
  s.run({}, [] {
    NotebookState book = ReadNotebook(Notebook());
    MleState mle = ReadMle(Notes());
    EXPECT_EQ(mle.backColor, CLR_YELLOW);
    EXPECT_EQ(mle.textColor, CLR_DARKBLUE);
    // The card background colours the page and both kinds of tab, as well as the notes field.
    for (ULONG slot : {BKA_BACKGROUNDPAGECOLORINDEX, BKA_BACKGROUNDMAJORCOLORINDEX,
                       BKA_BACKGROUNDMINORCOLORINDEX})
      EXPECT_EQ(book.colors[slot], CLR_YELLOW) << slot;
    for (ULONG slot : {BKA_FOREGROUNDMAJORCOLORINDEX, BKA_FOREGROUNDMINORCOLORINDEX})
      EXPECT_EQ(book.colors[slot], CLR_DARKBLUE) << slot;
    // Reads one colour parameter of the notebook window on the UI thread; the result stays 0 if
    // the parameter is not set.
    auto presParam = [](ULONG id) {
      return Ask<LONG>([id] {
        LONG value = 0;
        ULONG found = 0;
        WinQueryPresParam(hwndNotebook, id, 0, &found, sizeof value, &value, 0);
        return value;
      });
    };
    // The deck colour goes to the notebook's own background. The border is black, which is none of
    // the three stored colours.
    EXPECT_EQ(presParam(PP_BACKGROUNDCOLORINDEX), CLR_PALEGRAY);
    EXPECT_EQ(presParam(PP_BORDERCOLORINDEX), CLR_BLACK);
    Close();
  });
}

}  // namespace
}  // namespace scenario
