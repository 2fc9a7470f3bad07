/*
 * Exercises the case-folding comparison and the insertion, removal and page lookup of the card
 * table, working directly on the global cardTable. Cards sit in slots in the order they were
 * added, while sortOrder at position k names the slot of the k-th card in text order, so the
 * helpers read the two sequences separately. No test here empties the table, so those that touch
 * it count on starting with an empty one.
 */
#include "cards/cardtable.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The record starts as zeros and each copy stops one byte short of its array, so both texts end in
// a NUL and longer ones are cut.
CardRecord Card(const char* tabText, const char* notes = "") {
  CardRecord record{};
  std::strncpy(record.tabText, tabText, sizeof record.tabText - 1);
  std::strncpy(record.notes, notes, sizeof record.notes - 1);
  return record;
}

void AddCards(std::initializer_list<const char*> tabTexts) {
  for (const char* text : tabTexts)
    AddCard(Card(text));
}

std::vector<std::string> SlotTexts() {
  std::vector<std::string> texts;
  for (LONG i = 0; i < cardTable.count; ++i)
    texts.emplace_back(cardTable.cards[i].tabText);
  return texts;
}

std::vector<ULONG> SortOrders() {
  std::vector<ULONG> order;
  for (LONG i = 0; i < cardTable.count; ++i)
    order.push_back(cardTable.cards[i].sortOrder);
  return order;
}

// The sort order is a permutation that walks the cards in ascending order, equal texts in slot
// order.
void ExpectOrdered() {
  std::vector<bool> seen(static_cast<std::size_t>(cardTable.count));
  for (LONG k = 0; k < cardTable.count; ++k) {
    const ULONG slot = cardTable.cards[k].sortOrder;
    // The range check has to come first, because the value indexes seen and cards below. An ASSERT
    // leaves only this helper, not the test that called it.
    ASSERT_LT(slot, static_cast<ULONG>(cardTable.count));
    // With count entries, all below count and none repeated, every slot must be listed, so missing
    // slots need no check of their own.
    ASSERT_FALSE(seen[slot]) << "slot " << slot << " listed twice";
    seen[slot] = true;
    if (k == 0) continue;
    const ULONG before = cardTable.cards[k - 1].sortOrder;
    const int order = CompareNoCase(cardTable.cards[before].tabText, cardTable.cards[slot].tabText);
    EXPECT_TRUE(order < 0 || (order == 0 && before < slot))
        << cardTable.cards[before].tabText << " before " << cardTable.cards[slot].tabText;
  }
}

// Reduces a comparison result to -1, 0 or 1, since the tests rely on its sign and not its size: 5
// gives 1 - 0 = 1.
int Sign(int value) {
  return (value > 0) - (value < 0);
}

TEST(CompareNoCase, FoldsOnlyAsciiCapitalsToSmallLetters) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"SMITH", "smith", 0},   {"Smith", "Smithers", -1}, {"Smithers", "Smith", 1}, {"", "", 0},
      {"", "a", -1},           {"_zeta", "Zeta", -1},  // '_' (95) is below every folded letter
      {"[", "A", -1},                                  // capitals fold down to 97 and up, past '['
      {"\x90mile", "Zola", 1},                         // bytes of 128 and more sort after 'z'
      {"\x90", "\xB0", -1},                            // and compare unsigned, unfolded
      {"abc", "ABD", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " : " + c.b);
    EXPECT_EQ(Sign(CompareNoCase(c.a, c.b)), c.sign);
  }
}

TEST(CompareNoCaseN, StopsAfterNEqualBytes) {
  struct Case {
    const char* a;
    const char* b;
    ULONG n;
    int sign;
  };
  // With n = 5 "Smith" equals the start of "SMITHERS"; with n = 6 its NUL meets the 'e' and sorts
  // lower. An n of 100 is harmless for "same", as the comparison ends at the common NUL.
  const Case cases[] = {
      {"abc", "xyz", 0, 0},      {"Smith", "SMITHERS", 5, 0}, {"Smith", "SMITHERS", 6, -1},
      {"Smith", "Smyth", 3, -1}, {"same", "SAME", 100, 0},    {"ab", "abc", 5, -1},
      {"\x90", "a", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " : " + c.b + " : " + std::to_string(c.n));
    EXPECT_EQ(Sign(CompareNoCaseN(c.a, c.b, c.n)), c.sign);
  }
}

TEST(AddCard, FirstCardOfAnEmptyDeck) {
  AddCard(Card("Smith"));
  EXPECT_EQ(cardTable.count, 1);
  EXPECT_EQ(cardTable.cards[0].sortOrder, 0u);
}

TEST(AddCard, KeepsInsertionOrderInSlotsAndTextOrderInTheSortOrder) {
  AddCards({"Brown", "adams", "Clark"});
  EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"Brown", "adams", "Clark"}));
  // The smallest text, adams, is in slot 1, then come Brown in slot 0 and Clark in slot 2.
  EXPECT_EQ(SortOrders(), (std::vector<ULONG>{1, 0, 2}));
}

TEST(AddCard, NewCardGoesBehindCardsThatCompareEqual) {
  AddCards({"Smith", "SMITH", "smith"});
  EXPECT_EQ(SortOrders(), (std::vector<ULONG>{0, 1, 2}));
}

TEST(AddCard, KeepsAnyDeckOrdered) {
  // Mixes ties, both cases, punctuation and a high byte. The slots in text order are 10, 4, 3, 9,
  // 8, 2, 7, 0, 5, 11, 6, 1.
  AddCards({"m", "\x90mile", "B", "a", "_x", "M", "zz", "b", "Ab", "a", "[", "m"});
  ExpectOrdered();
}

TEST(AddCard, WritesTheTraceLine) {
  ::testing::internal::CaptureStdout();
  AddCard(Card("Smith", "1 Main St\nLeeds"));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Insert Deck ... Lastname: Smith Cards: 1 Main St\nLeeds \n");
}

TEST(AddCard, CopiesTheWholeRecord) {
  CardRecord record = Card("Smith", "notes");
  record.pageId = 77;
  record.notes[400] = 'x';  // past the text's NUL, still part of the record
  AddCard(record);
  EXPECT_EQ(cardTable.cards[0].pageId, 77u);
  // Compares the whole array, because a string comparison would stop at the NUL after "notes" and
  // miss byte 400.
  EXPECT_EQ(std::memcmp(cardTable.cards[0].notes, record.notes, sizeof record.notes), 0);
}

TEST(AddCard, FullTableTakesNoMore) {
  for (LONG i = 0; i < CARD_SLOTS; ++i)
    AddCard(Card("a"));
  ASSERT_EQ(cardTable.count, CARD_SLOTS);
  AddCard(Card("b"));
  EXPECT_EQ(cardTable.count, CARD_SLOTS);
  // The refused card must leave the order list alone too, not just the count.
  ExpectOrdered();
}

TEST(RemoveCard, OnlyCardLeavesAnEmptyDeck) {
  AddCards({"Smith"});
  RemoveCard(0);
  EXPECT_EQ(cardTable.count, 0);
}

TEST(RemoveCard, EqualCardsKeepTheirSlotOrder) {
  AddCards({"Smith", "SMITH", "smith"});
  RemoveCard(0);
  EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"SMITH", "smith"}));
  // The remaining entries 1 and 2 must be renumbered to 0 and 1, as their cards moved down one
  // slot.
  EXPECT_EQ(SortOrders(), (std::vector<ULONG>{0, 1}));
}

TEST(RemoveCard, LaterSlotsMoveDownAndTheOrderIsRebuilt) {
  AddCards({"d", "b", "e", "a", "c"});
  // Marks card "a" so that the test can see the whole record move from slot 3 to slot 2, not just
  // its text.
  cardTable.cards[3].pageId = 44;
  RemoveCard(1);
  EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"d", "e", "a", "c"}));
  EXPECT_EQ(cardTable.cards[2].pageId, 44u);
  // The slots now hold d, e, a, c, so text order visits 2, 3, 0, 1.
  EXPECT_EQ(SortOrders(), (std::vector<ULONG>{2, 3, 0, 1}));
  // The deleted card leaves nothing behind in the freed slot.
  const CardRecord empty{};
  EXPECT_EQ(std::memcmp(&cardTable.cards[4], &empty, sizeof empty), 0);
}

TEST(RemoveCard, SlotOutsideTheDeckChangesNothing) {
  AddCards({"b", "a"});
  const CardTable before = cardTable;
  // -1 and 2 lie just outside a deck of two cards, on either side.
  for (const LONG slot : {LONG{-1}, LONG{2}, LONG{20}, LONG{1000}})
    RemoveCard(slot);
  EXPECT_EQ(std::memcmp(&before, &cardTable, sizeof before), 0);
}

TEST(FindCardSlot, FindsTheFirstCardWithThePageOrAnswersCount) {
  EXPECT_EQ(FindCardSlot(0), 0);
  AddCards({"a", "b", "c"});
  cardTable.cards[0].pageId = 7;
  cardTable.cards[1].pageId = 9;
  cardTable.cards[2].pageId = 7;
  cardTable.cards[4].pageId = 5;  // a free slot is never found
  EXPECT_EQ(FindCardSlot(7), 0);
  EXPECT_EQ(FindCardSlot(9), 1);
  // Page 5 is only in free slot 4, so the answer is the count, 3. Callers must compare the answer
  // with count before using it as a slot.
  EXPECT_EQ(FindCardSlot(5), 3);
  EXPECT_EQ(FindCardSlot(0), 3);
}

}  // namespace
