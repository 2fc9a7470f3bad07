// The notebook's tab rows: which tabs a row shows, where its scroll arrows are, how it scrolls to
// keep the top page's tabs in view, what a point hits, and the smallest notebook.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/pm/notebook/layout.h"

namespace pm {
namespace {

// Ten major pages; the first section holds six minor pages, every other section one.
struct Deck {
  // Appends pages in reading order, so that the minor pages after a major page form its section.
  // majors[s] and minors[s] keep the identifiers of section s, which gives 25 pages in all.
  Deck() {
    for (int s = 0; s < 10; ++s) {
      majors.push_back(pages.insert(0, BKA_MAJOR, BKA_LAST));
      minors.emplace_back();
      for (int m = 0; m < (s == 0 ? 6 : 1); ++m)
        minors.back().push_back(pages.insert(0, BKA_MINOR, BKA_LAST));
    }
  }
  NotebookPages pages;
  std::vector<ULONG> majors;
  std::vector<std::vector<ULONG>> minors;
};

// Major tabs 20 pels wide, minor tabs 50, arrows 10: the major row (room cx - 4) fits at 204 pels,
// and at 100 shows three tabs before its arrows.
NotebookLayout SmallTabs() {
  NotebookLayout layout;
  // At 100 pels the room is 96, and the two arrows leave 76: three major tabs of 20, or one minor
  // tab of 50. The expected indices in the tables below follow from this.
  layout.majorTab = {20, 10};
  layout.minorTab = {50, 10};
  layout.pageButton = {10, 10};
  return layout;
}

constexpr LONG kCy = 100;

// Every table below names its cases; the name stands for the case in the test's name and output.
template <class Case>
requires requires(const Case& c) {
  // Limits PrintTo to types with a name that converts to a string. Unconstrained, the template
  // would also be chosen for other types of this namespace and fail to compile.
  std::string(c.name);
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case types.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// GoogleTest needs names that are unique within a suite and made of letters, digits or
// underscores, so a case's name may hold no spaces.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// Keeps the order of parts.tabs, so a comparison with it checks the order of the tabs as well as
// which are shown.
std::vector<ULONG> Shown(const NotebookParts& parts, bool major) {
  std::vector<ULONG> ids;
  for (const NotebookTabPlace& tab : parts.tabs)
    if (tab.major == major && tab.shown) ids.push_back(tab.pageId);
  return ids;
}

std::vector<ULONG> Listed(const NotebookParts& parts, bool major) {
  std::vector<ULONG> ids;
  for (const NotebookTabPlace& tab : parts.tabs)
    if (tab.major == major) ids.push_back(tab.pageId);
  return ids;
}

// A rectangle without area in either direction, inverted ones included. The layout marks hidden
// tabs and absent arrows this way.
bool Empty(const RECTL& r) {
  return r.xRight <= r.xLeft || r.yTop <= r.yBottom;
}

// The right and top edges are exclusive. Halving rounds down, so for a non-empty rectangle at
// non-negative coordinates the point is inside even at a width of one: 10 to 11 gives 10.
POINTL Middle(const RECTL& r) {
  return {(r.xLeft + r.xRight) / 2, (r.yBottom + r.yTop) / 2};
}

// The expected result is a slice of the major row: count tabs from index first. The arrows flag
// says whether the pair is there, canBack and canNext whether each of them can still scroll.
struct RowCase {
  const char* name;
  LONG cx;
  int wantedFirst;  // index into the major row; -1 for none, -2 for a page not in the row
  size_t first;
  size_t count;
  bool arrows;
  bool canBack;
  bool canNext;
};

class MajorRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(MajorRow, ShowsTheWholeTabsThatFitFromItsFirstShownTab) {
  const RowCase& c = GetParam();
  Deck deck;
  TabRowScroll scroll;
  if (c.wantedFirst >= 0) scroll.firstMajor = deck.majors[static_cast<size_t>(c.wantedFirst)];
  // The identifier of a real page, but of a minor one, so it cannot be found among the major tabs.
  if (c.wantedFirst == -2) scroll.firstMajor = deck.minors[0][1];
  const NotebookLayout layout = SmallTabs();
  // The top page stays in the first section throughout. parts follows the scroll it is given and
  // does not bring the top page into view; that is the work of showingTop.
  const NotebookParts parts = layout.parts(deck.pages, deck.minors[0][0], scroll, c.cx, kCy);

  EXPECT_EQ(Listed(parts, true), deck.majors) << "every tab is listed, shown or not";
  const std::vector<ULONG> expected(deck.majors.begin() + static_cast<long>(c.first),
                                    deck.majors.begin() + static_cast<long>(c.first + c.count));
  EXPECT_EQ(Shown(parts, true), expected);
  // Tracks where the next shown tab must begin: at the border, then at the right edge of the tab
  // before. Hidden tabs do not move it, so after the loop it is the end of the last one shown.
  LONG x = NotebookLayout::kBorder;
  for (const NotebookTabPlace& tab : parts.tabs) {
    if (!tab.major) continue;
    if (!tab.shown) {
      EXPECT_TRUE(Empty(tab.rect)) << tab.pageId;
      continue;
    }
    EXPECT_EQ(tab.rect.xLeft, x);
    EXPECT_EQ(tab.rect.yTop, kCy - NotebookLayout::kBorder);
    x = tab.rect.xRight;
  }
  const TabRowArrows& arrows = parts.majorArrows;
  // The arrows come as a pair, even when only one direction can scroll.
  EXPECT_EQ(!Empty(arrows.back), c.arrows);
  EXPECT_EQ(!Empty(arrows.next), c.arrows);
  EXPECT_EQ(arrows.canBack, c.canBack);
  EXPECT_EQ(arrows.canNext, c.canNext);
  if (c.arrows) {
    // Back then next at the row's right end, after the last tab shown.
    EXPECT_EQ(arrows.next.xRight, c.cx - NotebookLayout::kBorder);
    EXPECT_EQ(arrows.back.xRight, arrows.next.xLeft);
    EXPECT_LE(x, arrows.back.xLeft);
    EXPECT_EQ(arrows.back.yTop, kCy - NotebookLayout::kBorder);
    EXPECT_EQ(arrows.back.yTop - arrows.back.yBottom, layout.majorTab.cy);
  }
}

// At 204 pels the room is 200, just ten tabs. At 203 the arrows are needed, and 199 - 20 = 179
// holds eight. Wanting tab 9 first at 100 pels would leave gaps, so the row starts at 7 and ends
// with 9. At 30 only 6 pels remain, yet one tab is still shown.
INSTANTIATE_TEST_SUITE_P(
    NotebookLayout, MajorRow,
    ::testing::Values(RowCase{"AllFitExactly", 204, -1, 0, 10, false, false, false},
                      RowCase{"OnePelShortScrolls", 203, -1, 0, 8, true, false, true},
                      RowCase{"FromTheWantedFirst", 100, 4, 4, 3, true, true, true},
                      RowCase{"WantedFirstTooFarOnFillsTheRow", 100, 9, 7, 3, true, true, false},
                      RowCase{"APageNotInTheRowStartsIt", 100, -2, 0, 3, true, false, true},
                      RowCase{"AFittingRowIgnoresTheScroll", 300, 6, 0, 10, false, false, false},
                      RowCase{"NarrowerThanOneTabShowsOne", 30, 5, 5, 1, true, true, true}),
    CaseName<RowCase>);

// At 30 pels the next arrow ends at 28 and the back arrow starts at 8, so the 20-pel tab is
// narrowed to the 6 pels from 2 to 8.
TEST(NotebookLayout, ATabWiderThanItsRowEndsBeforeTheArrows) {
  Deck deck;
  const NotebookParts parts = SmallTabs().parts(deck.pages, deck.minors[0][0], {}, 30, kCy);
  ASSERT_EQ(Shown(parts, true).size(), 1u);
  for (const NotebookTabPlace& tab : parts.tabs) {
    if (tab.major && tab.shown) {
      EXPECT_EQ(tab.rect.xRight, parts.majorArrows.back.xLeft);
    }
  }
}

TEST(NotebookLayout, TheMinorRowListsItsSectionOnlyAndScrollsOnItsOwn) {
  Deck deck;
  // The minor row starts at the third card, so the top page's own tab is hidden. That is what the
  // check of the current flags relies on.
  TabRowScroll scroll{deck.majors[0], deck.minors[0][2]};
  NotebookParts parts = SmallTabs().parts(deck.pages, deck.minors[0][0], scroll, 100, kCy);
  EXPECT_EQ(Listed(parts, false), deck.minors[0]);
  EXPECT_EQ(Shown(parts, false), std::vector<ULONG>{deck.minors[0][2]});
  EXPECT_TRUE(parts.minorArrows.canBack && parts.minorArrows.canNext);
  EXPECT_EQ(Shown(parts, true),
            (std::vector<ULONG>{deck.majors[0], deck.majors[1], deck.majors[2]}));
  // The current flags stay with the top page and its section, shown or not.
  for (const NotebookTabPlace& tab : parts.tabs)
    EXPECT_EQ(tab.current, tab.pageId == deck.majors[0] || tab.pageId == deck.minors[0][0])
        << tab.pageId;
  // A section whose one tab fits has no arrows.
  parts = SmallTabs().parts(deck.pages, deck.minors[3][0], scroll, 100, kCy);
  // The scroll still names a card of the first section. As that card is not in this row, the row
  // starts at its own first tab.
  EXPECT_EQ(Shown(parts, false), std::vector<ULONG>{deck.minors[3][0]});
  EXPECT_TRUE(Empty(parts.minorArrows.back));
}

// Which tabs are first after the rows are scrolled to show the top page's tabs.
struct InViewCase {
  const char* name;
  int topSection;
  int topMinor;
  int firstMajor;  // indices before; -1: none
  // The section that firstMinor indexes. It may differ from the top page's, which stands for a
  // scroll left over from another section.
  int firstMinorSection;
  int firstMinor;
  LONG cx;
  int expectedMajor;  // indices after
  int expectedMinor;  // into the top page's section
};

class TopInView : public ::testing::TestWithParam<InViewCase> {};

// The new scroll is checked twice: against the expected first tabs, and by laying the notebook out
// with it to see that the top page's tab and its section's tab are really shown.
TEST_P(TopInView, TheRowsMoveAsLittleAsNeeded) {
  const InViewCase& c = GetParam();
  Deck deck;
  const auto section = static_cast<size_t>(c.topSection);
  TabRowScroll scroll;
  if (c.firstMajor >= 0) scroll.firstMajor = deck.majors[static_cast<size_t>(c.firstMajor)];
  if (c.firstMinor >= 0)
    scroll.firstMinor =
        deck.minors[static_cast<size_t>(c.firstMinorSection)][static_cast<size_t>(c.firstMinor)];
  // The top page is a minor page, so both rows have a tab to bring into view: its own and that of
  // its section.
  const ULONG top = deck.minors[section][static_cast<size_t>(c.topMinor)];
  const NotebookLayout layout = SmallTabs();
  const TabRowScroll after = layout.showingTop(deck.pages, top, scroll, c.cx);
  EXPECT_EQ(after.firstMajor, deck.majors[static_cast<size_t>(c.expectedMajor)]);
  EXPECT_EQ(after.firstMinor, deck.minors[section][static_cast<size_t>(c.expectedMinor)]);
  const NotebookParts parts = layout.parts(deck.pages, top, after, c.cx, kCy);
  for (const NotebookTabPlace& tab : parts.tabs) {
    if (tab.current) {
      EXPECT_TRUE(tab.shown) << tab.pageId;
    }
  }
}

// With three tabs fitting, showing tab 9 needs 7 first, while going back from 6 to tab 1 puts that
// tab itself first. At 80 pels two tabs fit, so 2 moves on to 3 to show 4. At 140 five fit, and a
// start at 9 is pulled back to 5 to fill the row. At 100 the minor row shows a single card, so the
// top page's card is always its first.
INSTANTIATE_TEST_SUITE_P(
    NotebookLayout, TopInView,
    ::testing::Values(InViewCase{"InViewStays", 1, 0, 0, 1, 0, 100, 0, 0},
                      InViewCase{"LastOfManyFromTheStart", 9, 0, 0, 9, 0, 100, 7, 0},
                      InViewCase{"SecondFromFarOn", 1, 0, 6, 1, 0, 100, 1, 0},
                      InViewCase{"NoScrollYet", 5, 0, -1, 0, -1, 100, 3, 0},
                      InViewCase{"LastCardOfTheSection", 0, 5, 0, 0, 0, 100, 0, 5},
                      InViewCase{"CardBehindTheFirstShown", 0, 1, 0, 0, 4, 100, 0, 1},
                      InViewCase{"FirstCardFromAnotherSectionRestarts", 0, 2, 0, 3, 0, 100, 0, 2},
                      InViewCase{"NarrowerMovesOnlyAsNeeded", 4, 0, 2, 4, 0, 80, 3, 0},
                      InViewCase{"WiderShowsMoreBefore", 9, 0, 9, 9, 0, 140, 5, 0},
                      InViewCase{"WideEnoughForAll", 9, 0, 7, 9, 0, 204, 0, 0}),
    CaseName<InViewCase>);

// A press on one arrow: which row, which direction, and the row's first tab before and after.
struct ArrowCase {
  const char* name;
  bool major;
  bool forward;
  int first;  // index in the row before the press
  LONG cx;
  int expected;
};

class ArrowPress : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowPress, ScrollsItsRowByOneTabAsFarAsTheRowGoes) {
  const ArrowCase& c = GetParam();
  Deck deck;
  const std::vector<ULONG>& row = c.major ? deck.majors : deck.minors[0];
  // Both rows begin at their first tab, then the row under test is moved to the case's start. The
  // other one must come back unchanged.
  TabRowScroll scroll{deck.majors[0], deck.minors[0][0]};
  (c.major ? scroll.firstMajor : scroll.firstMinor) = row[static_cast<size_t>(c.first)];
  const TabRowScroll after =
      SmallTabs().scrolledOne(deck.pages, deck.minors[0][0], scroll, c.cx, c.major, c.forward);
  EXPECT_EQ(c.major ? after.firstMajor : after.firstMinor, row[static_cast<size_t>(c.expected)]);
  EXPECT_EQ(c.major ? after.firstMinor : after.firstMajor,
            c.major ? scroll.firstMinor : scroll.firstMajor)
      << "the other row stays";
}

// Three major tabs fit at 100 pels, so 7 is the last possible start. A start of 9 counts as 7, and
// going on from there stays at 7. In the minor row one card fits, so its last start is 5. At 400
// pels the six cards need only 300 and the row does not scroll.
INSTANTIATE_TEST_SUITE_P(NotebookLayout, ArrowPress,
                         ::testing::Values(ArrowCase{"MajorOn", true, true, 0, 100, 1},
                                           ArrowCase{"MajorBackAtTheStart", true, false, 0, 100, 0},
                                           ArrowCase{"MajorOnAtTheEnd", true, true, 7, 100, 7},
                                           ArrowCase{"MajorBackFromTheEnd", true, false, 7, 100, 6},
                                           ArrowCase{"MajorOnFromTooFar", true, true, 9, 100, 7},
                                           ArrowCase{"MinorOn", false, true, 0, 100, 1},
                                           ArrowCase{"MinorOnAtTheEnd", false, true, 5, 100, 5},
                                           ArrowCase{"MinorBack", false, false, 3, 100, 2},
                                           ArrowCase{"MinorRowThatFits", false, true, 0, 400, 0}),
                         CaseName<ArrowCase>);

TEST(NotebookLayout, APointHitsTheArrowsOfItsRowAndOnlyTabsShown) {
  Deck deck;
  // Both rows start in their middle, so their arrows can scroll in both directions and tabs are
  // hidden on either side.
  const TabRowScroll scroll{deck.majors[4], deck.minors[0][3]};
  const NotebookParts parts = SmallTabs().parts(deck.pages, deck.minors[0][0], scroll, 100, kCy);
  struct Expected {
    RECTL rect;
    NotebookHit::Kind kind;
    bool major;
  };
  for (const Expected& e : {Expected{parts.majorArrows.back, NotebookHit::kScrollBack, true},
                            Expected{parts.majorArrows.next, NotebookHit::kScrollNext, true},
                            Expected{parts.minorArrows.back, NotebookHit::kScrollBack, false},
                            Expected{parts.minorArrows.next, NotebookHit::kScrollNext, false}}) {
    const POINTL at = Middle(e.rect);
    const NotebookHit hit = NotebookLayout::hit(parts, at.x, at.y);
    EXPECT_EQ(hit.kind, e.kind);
    EXPECT_EQ(hit.major, e.major);
  }
  std::vector<ULONG> hitTabs;
  // Tries each pel of the notebook and collects the distinct tabs hit, so a hidden tab that still
  // answered anywhere would appear in the list.
  for (LONG y = 0; y < kCy; ++y)
    for (LONG x = 0; x < 100; ++x) {
      const NotebookHit hit = NotebookLayout::hit(parts, x, y);
      if (hit.kind == NotebookHit::kTab &&
          std::find(hitTabs.begin(), hitTabs.end(), hit.pageId) == hitTabs.end())
        hitTabs.push_back(hit.pageId);
    }
  std::vector<ULONG> shown{deck.majors[4], deck.majors[5], deck.majors[6], deck.minors[0][3]};
  // The scan meets tabs by position, not by page order, so both lists are sorted and compared as
  // sets.
  std::sort(hitTabs.begin(), hitTabs.end());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(hitTabs, shown);
}

struct SizeCase {
  const char* name;
  TabSize major;
  TabSize minor;
  TabSize button;
};

class Smallest : public ::testing::TestWithParam<SizeCase> {};

// Lays a notebook out at exactly the size minimumRect gives and checks that both rows, the page
// and the page buttons have their room. The rectangle's right and top edges serve as width and
// height.
TEST_P(Smallest, NotebookKeepsAUsablePageAndInEachRowItsArrowsAndOneWholeTab) {
  const SizeCase& c = GetParam();
  NotebookLayout layout;
  layout.majorTab = c.major;
  layout.minorTab = c.minor;
  layout.pageButton = c.button;
  const RECTL least = layout.minimumRect();
  Deck deck;
  const NotebookParts parts =
      layout.parts(deck.pages, deck.minors[0][0], {}, least.xRight, least.yTop);
  for (bool major : {true, false}) {
    const TabSize& size = major ? c.major : c.minor;
    const TabRowArrows& arrows = major ? parts.majorArrows : parts.minorArrows;
    size_t shown = 0;
    for (const NotebookTabPlace& tab : parts.tabs)
      if (tab.major == major && tab.shown) {
        ++shown;
        // A row that is too narrow still shows one tab, but a cut one. The count alone would
        // therefore not prove that the minimum is wide enough.
        EXPECT_EQ(tab.rect.xRight - tab.rect.xLeft, size.cx) << "a whole tab";
        // A row whose tabs fit has no arrows, and comparing with an empty rectangle would mean
        // nothing.
        if (!Empty(arrows.back)) {
          EXPECT_LE(tab.rect.xRight, arrows.back.xLeft);
        }
      }
    EXPECT_GE(shown, 1u) << major;
  }
  // The height must match exactly, while the width below is only a lower bound, because long minor
  // tabs or wide page buttons can demand more than the page itself.
  EXPECT_EQ(parts.page.yTop - parts.page.yBottom,
            NotebookLayout::kMinPageTabsDown * LONG{c.major.cy});
  EXPECT_GE(parts.page.xRight - parts.page.xLeft,
            NotebookLayout::kMinPageTabsAcross * LONG{c.major.cx});
  EXPECT_GE(parts.backButton.xLeft, NotebookLayout::kBorder) << "both page buttons fit";
}

// The cases shift what needs the most width: minor tabs of 190 pels beside major ones of 24, then
// buttons of 40 beside major tabs of 10.
INSTANTIATE_TEST_SUITE_P(NotebookLayout, Smallest,
                         ::testing::Values(SizeCase{"Small", {20, 10}, {50, 10}, {10, 10}},
                                           SizeCase{"LongCardNames", {24, 30}, {190, 30}, {12, 20}},
                                           SizeCase{
                                               "WidePageButtons", {10, 20}, {20, 20}, {40, 20}}),
                         CaseName<SizeCase>);

}  // namespace
}  // namespace pm
