// The Configure Colors dialog: its sorted lists, the preselection of the colours in effect, and
// Apply, which shows the chosen colours at once and leaves the dialog open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/support/features.h"

namespace scenario {
namespace {

// Compared item by item with each list, so a changed order, a missing name or an added one fails
// the test.
const std::vector<std::string> kSortedNames = {"Black",     "Blue",      "Brown",     "Cyan",
                                               "Dark Blue", "Dark Cyan", "Dark Gray", "Dark Green",
                                               "Dark Pink", "Dark Red",  "Green",     "Pale Gray",
                                               "Pink",      "Red",       "Yellow"};

HWND OpenColours() {
  Choose(IDM_OPTIONS_COLORS);
  return WaitForDialog(IDD_COLORS);
}

// The texts of the three fields, compared as one value. An empty string stands for a colour that
// has no name in the lists.
struct Shown {
  std::string foreground, background, deck;
  bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it in failure messages. The quotes
// make empty names visible.
void PrintTo(const Shown& s, std::ostream* os) {
  *os << "'" << s.foreground << "' '" << s.background << "' '" << s.deck << "'";
}

Shown ShownNames(HWND colours) {
  return {DialogItemText(colours, IDC_COLORS_FGCARD), DialogItemText(colours, IDC_COLORS_BGCARD),
          DialogItemText(colours, IDC_COLORS_BGDECK)};
}

// Asks the notebook window for its own colour instead of reading the program's variable, so it
// tells whether the colour reached the window. The result is 0 when the window has no such
// parameter.
LONG NotebookBackground() {
  return Ask<LONG>([] {
    LONG colour = 0;
    ULONG found = 0;
    WinQueryPresParam(hwndNotebook, PP_BACKGROUNDCOLORINDEX, 0, &found, sizeof colour, &colour, 0);
    return colour;
  });
}

TEST(FeatureColours, ListsAreSortedAndShowTheColoursInEffect) {
  Scenario s;
  s.run({}, [] {
    HWND colours = OpenColours();
    for (USHORT box : {IDC_COLORS_FGCARD, IDC_COLORS_BGCARD, IDC_COLORS_BGDECK})
      EXPECT_EQ(ComboItems(colours, box), kSortedNames) << box;
    // White, the colour of cards and deck at first, has no name in the lists.
    EXPECT_EQ(ShownNames(colours), (Shown{"Black", "", ""}));

    // Two fields show no choice here. Applying them must keep white and not store some other
    // colour for the empty selection.
    PressDialogButton(colours, IDC_COLORS_APPLY);
    EXPECT_EQ(ViewColour(0), CLR_BLACK);
    EXPECT_EQ(ViewColour(1), CLR_WHITE);
    EXPECT_EQ(ViewColour(2), CLR_WHITE);
  });
}

TEST(FeatureColours, ApplyShowsTheChoiceAtOnceAndTheDialogStays) {
  Scenario s;
  WriteDeckFile(s.path("deck"), {{"Adams", "notes"}});
  s.run({s.path("deck")}, [] {
    HWND colours = OpenColours();
    // A failed ASSERT leaves only this script; run() then has the program told to quit, as it does
    // for scripts that end without Close().
    ASSERT_TRUE(ChooseComboItem(colours, IDC_COLORS_FGCARD, "Dark Blue"));
    PressDialogButton(colours, IDC_COLORS_APPLY);
    EXPECT_EQ(ViewColour(0), CLR_DARKBLUE);
    EXPECT_EQ(ReadMle(Notes()).textColor, CLR_DARKBLUE);
    NotebookState book = ReadNotebook(Notebook());
    EXPECT_EQ(book.colors[BKA_FOREGROUNDMAJORCOLORINDEX], CLR_DARKBLUE);
    EXPECT_EQ(book.colors[BKA_FOREGROUNDMINORCOLORINDEX], CLR_DARKBLUE);
    EXPECT_TRUE(Inspect(colours).visible);
    EXPECT_EQ(ShownNames(colours), (Shown{"Dark Blue", "", ""}));

    // The deck colour paints only around the pages.
    ASSERT_TRUE(ChooseComboItem(colours, IDC_COLORS_BGDECK, "Pale Gray"));
    PressDialogButton(colours, IDC_COLORS_APPLY);
    // The second press finds nothing new to apply and must leave the colours as they are.
    PressDialogButton(colours, IDC_COLORS_APPLY);
    EXPECT_EQ(ViewColour(2), CLR_PALEGRAY);
    EXPECT_EQ(NotebookBackground(), CLR_PALEGRAY);
    // The state is a snapshot taken before the deck colour changed, so it has to be read again.
    book = ReadNotebook(Notebook());
    for (ULONG slot : {BKA_BACKGROUNDPAGECOLORINDEX, BKA_BACKGROUNDMAJORCOLORINDEX,
                       BKA_BACKGROUNDMINORCOLORINDEX})
      EXPECT_EQ(book.colors[slot], CLR_WHITE) << slot;
    EXPECT_EQ(ViewColour(0), CLR_DARKBLUE);
    EXPECT_EQ(ViewColour(1), CLR_WHITE);
    // View colours are not part of the deck, so changing them must not lead to a question about
    // saving.
    EXPECT_FALSE(DeckModified());

    // Esc keeps what was applied, and the next time the dialog shows it.
    PressDialogKey(colours, VK_ESC);
    // The handle is tested on the UI thread; the dialog must be destroyed, not just hidden.
    EXPECT_FALSE(Ask<bool>([colours] { return WinIsWindow(0, colours) != FALSE; }));
    EXPECT_EQ(ViewColour(0), CLR_DARKBLUE);
    // The card background is still white, which has no name, so its field stays empty.
    EXPECT_EQ(ShownNames(OpenColours()), (Shown{"Dark Blue", "", "Pale Gray"}));
  });
}

TEST(FeatureColours, HelpButtonShowsTheDialogsPanel) {
  Scenario s;
  s.run({}, [] {
    HWND colours = OpenColours();
    // Help must open the panel of this dialog and leave the dialog itself on the screen.
    PressDialogButton(colours, IDC_HELP);
    EXPECT_EQ(ShownHelpPanel(), PANEL_COLORS);
    EXPECT_TRUE(Inspect(colours).visible);
  });
}

}  // namespace
}  // namespace scenario
