// The notebook's page list: insertion orders, queries and identifiers.

#include <gtest/gtest.h>

#include <set>

#include "platform/pm/notebook/pages.h"
#include "platform/pm/notebook/tabtext.h"

namespace pm {
namespace {

// Reduces the list to its identifiers in page order, so a test can compare the whole sequence at
// once.
std::vector<ULONG> Order(const NotebookPages& pages) {
  std::vector<ULONG> ids;
  for (auto& p : pages.pages())
    ids.push_back(p.id);
  return ids;
}

TEST(NotebookPagesTest, InsertOrdersPlaceThePageAsAsked) {
  NotebookPages pages;
  // The pages are made out of order on purpose. The list grows as b; a b; a b d; a b c d; and last
  // the divider goes in front of a.
  ULONG b = pages.insert(0, BKA_MINOR, BKA_FIRST);
  ULONG a = pages.insert(0, BKA_MINOR, BKA_FIRST);
  ULONG d = pages.insert(0, BKA_MINOR, BKA_LAST);
  ULONG c = pages.insert(b, BKA_MINOR, BKA_NEXT);
  ULONG divider = pages.insert(a, BKA_MAJOR, BKA_PREV);
  EXPECT_EQ(Order(pages), (std::vector<ULONG>{divider, a, b, c, d}));
}

TEST(NotebookPagesTest, BadOrdersAndReferencesInsertNothing) {
  NotebookPages pages;
  ULONG a = pages.insert(0, BKA_MINOR, BKA_FIRST);
  // The three refusals are a relative order without a reference page, a reference that is not in
  // the notebook, and a style with no order in it. Zero reports the failure, and the list keeps
  // its one page.
  EXPECT_EQ(pages.insert(0, BKA_MINOR, BKA_NEXT), 0u);
  EXPECT_EQ(pages.insert(a + 1000, BKA_MINOR, BKA_PREV), 0u);
  EXPECT_EQ(pages.insert(a, BKA_MINOR, 0), 0u);
  EXPECT_EQ(pages.pages().size(), 1u);
}

TEST(NotebookPagesTest, IdentifiersAreNeverZeroAndNeverReused) {
  // Outlives the notebooks of the three rounds, so an identifier repeated by a later one is caught
  // as well.
  std::set<ULONG> seen;
  for (int round = 0; round < 3; ++round) {
    NotebookPages pages;  // another notebook does not start the count again either
    for (int i = 0; i < 50; ++i) {
      ULONG id = pages.insert(0, BKA_MINOR, BKA_LAST);
      EXPECT_NE(id, 0u);
      EXPECT_TRUE(seen.insert(id).second) << id;
    }
    pages.clear();
  }
}

TEST(NotebookPagesTest, QueriesWalkThePagesWithAndWithoutAStyleFilter) {
  NotebookPages pages;
  ULONG majorA = pages.insert(0, BKA_MAJOR, BKA_LAST);
  // The extra style bit shows that a filter tests for the asked bit and not for an equal style:
  // this page is still the first minor one.
  ULONG a1 = pages.insert(0, BKA_MINOR | BKA_AUTOPAGESIZE, BKA_LAST);
  ULONG a2 = pages.insert(0, BKA_MINOR, BKA_LAST);
  ULONG majorB = pages.insert(0, BKA_MAJOR, BKA_LAST);
  ULONG b1 = pages.insert(0, BKA_MINOR, BKA_LAST);

  EXPECT_EQ(pages.first(), majorA);
  EXPECT_EQ(pages.first(BKA_MINOR), a1);
  EXPECT_EQ(pages.last(BKA_MAJOR), majorB);
  EXPECT_EQ(pages.next(a2), majorB);
  EXPECT_EQ(pages.next(a1, BKA_MAJOR), majorB);
  // The search steps over majorB, which lies between the two minor pages.
  EXPECT_EQ(pages.prev(b1, BKA_MINOR), a2);
  // Walking off either end gives 0 instead of wrapping round, as does an unknown page.
  EXPECT_EQ(pages.prev(majorA), 0u);
  EXPECT_EQ(pages.next(b1), 0u);
  EXPECT_EQ(pages.next(9999999), 0u);

  EXPECT_EQ(pages.count(0, BKA_END), 5u);
  // The count includes the page it starts from: a2, majorB and b1.
  EXPECT_EQ(pages.count(a2, BKA_END), 3u);
  EXPECT_EQ(pages.count(majorA, BKA_MAJOR), 3u);  // up to the next major page
  EXPECT_EQ(pages.count(9999999, BKA_END), 0u);
}

TEST(NotebookPagesTest, CountOfAnEmptyNotebookIsZero) {
  NotebookPages pages;
  EXPECT_EQ(pages.count(0, BKA_END), 0u);
  EXPECT_EQ(pages.first(), 0u);
}

TEST(NotebookTabTextTest, TildeMarksTheMnemonic) {
  struct Case {
    const char* text;
    char mnemonic;
    const char* shown;
  };
  // The character after the tilde is the mnemonic and that tilde is not shown. In "a~~b" the
  // second tilde is itself the mnemonic and stays visible. A tilde at the end marks nothing and is
  // kept.
  const Case cases[] = {
      {"~A", 'A', "A"},     {"Baker", 0, "Baker"}, {"Find ~Next", 'N', "Find Next"},
      {"a~~b", '~', "a~b"}, {"end~", 0, "end~"},   {"", 0, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(TabMnemonic(c.text), c.mnemonic) << c.text;
    EXPECT_EQ(TabDisplayText(c.text), c.shown) << c.text;
  }
}

}  // namespace
}  // namespace pm
