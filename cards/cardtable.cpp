#include "cards/cardtable.h"

#include <array>
#include <cstring>

#include "platform/os/traceoutput.h"

CardTable cardTable{};

namespace {

constexpr std::array<unsigned char, 256> kFold = [] {
  std::array<unsigned char, 256> fold{};
  for (int c = 0; c < 256; ++c) {
    fold[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return fold;
}();

// Compares through the fold table, stopping after `limit` equal bytes.
int CompareFolded(PCSZ a, PCSZ b, ULONG limit) {
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  for (ULONG i = 0;; ++i) {
    if (i == limit) return 0;
    if (kFold[x[i]] != kFold[y[i]] || x[i] == 0) return kFold[x[i]] - kFold[y[i]];
  }
}

// Moves `slot` into the sort order behind every earlier entry whose key is not greater.
void InsertInOrder(CardTable* table, LONG position, ULONG slot) {
  LONG k = position - 1;
  while (k >= 0 && CompareNoCase(table->cards[table->cards[k].sortOrder].tabText,
                                 table->cards[slot].tabText) > 0) {
    table->cards[k + 1].sortOrder = table->cards[k].sortOrder;
    --k;
  }
  table->cards[k + 1].sortOrder = slot;
}

}  // namespace

int CompareNoCase(PCSZ a, PCSZ b) {
  return CompareFolded(a, b, 0xFFFFFFFFu);
}

int CompareNoCaseN(PCSZ a, PCSZ b, ULONG n) {
  return CompareFolded(a, b, n);
}

LONG FindCardSlot(ULONG pageId) {
  LONG slot = 0;
  while (slot < cardTable.count && cardTable.cards[slot].pageId != pageId)
    ++slot;
  return slot;
}

void RebuildSortOrder(CardTable* table) {
  for (LONG j = 0; j < table->count; ++j)
    InsertInOrder(table, j, static_cast<ULONG>(j));
}

void AddCardTo(CardTable* table, CardRecord record) {
  // The table has no slot beyond the last; callers stop well before it.
  if (table->count >= CARD_SLOTS) return;
  const LONG n = table->count;
  table->cards[n] = record;
  InsertInOrder(table, n, static_cast<ULONG>(n));
  ++table->count;
}

void AddCard(CardRecord record) {
  if (cardTable.count >= CARD_SLOTS) return;
  WriteTraceLine("Insert Deck ... Lastname: %.*s Cards: %.*s \n",
                 static_cast<int>(sizeof record.tabText), record.tabText,
                 static_cast<int>(sizeof record.notes), record.notes);
  AddCardTo(&cardTable, record);
}

void RemoveCard(LONG slot) {
  if (slot < 0 || slot >= cardTable.count) return;
  CardRecord* cards = cardTable.cards;
  std::memmove(&cards[slot], &cards[slot + 1],
               sizeof(CardRecord) * static_cast<std::size_t>(cardTable.count - slot - 1));
  --cardTable.count;
  // The freed slot is cleared so that a deleted card's notes do not linger in the file.
  std::memset(&cards[cardTable.count], 0, sizeof(CardRecord));
  RebuildSortOrder(&cardTable);
}
