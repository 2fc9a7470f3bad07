#pragma once
// The deck in memory: a card count and 20 card slots in one block whose bytes are the card file.
// Cards stay in their slots in insertion order; the sortOrder fields thread the slots in
// case-insensitive order of their tab texts.

#include <bit>
#include <cstddef>

#include "platform/os/os2def.h"

constexpr LONG CARD_SLOTS = 20;
constexpr int TAB_TEXT_SIZE = 21;
constexpr int NOTES_SIZE = 491;

struct CardRecord {
  ULONG pageId;
  ULONG sortOrder;  // slot number of the k-th card in sort order, k being this slot's number
  char tabText[TAB_TEXT_SIZE];
  char notes[NOTES_SIZE];
};

struct CardTable {
  LONG count;
  CardRecord cards[CARD_SLOTS];
};

static_assert(std::endian::native == std::endian::little, "the table's bytes are the file's");
static_assert(sizeof(CardRecord) == 520);
static_assert(offsetof(CardRecord, pageId) == 0 && offsetof(CardRecord, sortOrder) == 4);
static_assert(offsetof(CardRecord, tabText) == 8 && offsetof(CardRecord, notes) == 29);
static_assert(sizeof(CardTable) == 10404);
static_assert(offsetof(CardTable, count) == 0 && offsetof(CardTable, cards) == 4);

extern CardTable cardTable;

// ASCII letters compare without case; every other byte, 128 to 255 too, as itself.
int CompareNoCase(PCSZ a, PCSZ b);
// As CompareNoCase over at most n bytes.
int CompareNoCaseN(PCSZ a, PCSZ b, ULONG n);
// The slot whose card has this page identifier, or count when none has.
LONG FindCardSlot(ULONG pageId);
// Puts the record in the next free slot and into the sort order; AddCard does so on cardTable
// and traces the card.
void AddCardTo(CardTable* table, CardRecord record);
void AddCard(CardRecord record);
void RemoveCard(LONG slot);
// Sets the sort order of table's count cards by a stable insertion sort over slot order.
void RebuildSortOrder(CardTable* table);
