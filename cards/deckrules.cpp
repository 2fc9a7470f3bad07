/*
 * Checks a card table for the faults that would lead a walk astray, mends those it can, and holds
 * the matching rule of a search and the letter rule of a tab text. FindDeckFaults only reports;
 * MakeWellFormed acts on that report and changes nothing when the count is out of range. The
 * functions work on the table, record or text passed in and keep no state between calls.
 */
#include "cards/deckrules.h"

#include <cstddef>
#include <cstring>

namespace {

// The search runs over the tab text and the notes as one area: the record's bytes 8 to 519.
constexpr std::size_t SEARCH_AREA_SIZE = TAB_TEXT_SIZE + NOTES_SIZE;
static_assert(offsetof(CardRecord, notes) == offsetof(CardRecord, tabText) + TAB_TEXT_SIZE);
static_assert(SEARCH_AREA_SIZE == 512);
static_assert(CARD_SLOTS <= 32, "one bit per slot in DeckFaults");

bool IsTerminated(const char* field, std::size_t size) {
  return std::memchr(field, 0, size) != nullptr;
}

// With count values that are all below count and all different, each slot occurs exactly once. For
// count 3, the values 0, 2, 2 fail at k = 2, where slot 2 is already seen.
bool SortOrderIsPermutation(const CardTable& table) {
  bool seen[CARD_SLOTS] = {};
  for (LONG k = 0; k < table.count; ++k) {
    const ULONG slot = table.cards[k].sortOrder;
    // The range test must come first, since it keeps the index into seen within bounds.
    if (slot >= static_cast<ULONG>(table.count) || seen[slot]) return false;
    seen[slot] = true;
  }
  return true;
}

}  // namespace

DeckFaults FindDeckFaults(const CardTable& table) {
  DeckFaults faults{};
  // The loops below index by count, so nothing else is examined once it is out of range; the other
  // fields then stay zero without having been checked.
  if (table.count < 0 || table.count > CARD_SLOTS) {
    faults.countOutOfRange = TRUE;
    return faults;
  }
  for (LONG i = 0; i < table.count; ++i) {
    const CardRecord& card = table.cards[i];
    if (!IsTerminated(card.tabText, sizeof card.tabText)) faults.unterminatedTabTexts |= 1u << i;
    if (!IsTerminated(card.notes, sizeof card.notes)) faults.unterminatedNotes |= 1u << i;
  }
  faults.sortOrderBroken = !SortOrderIsPermutation(table);
  return faults;
}

BOOL MakeWellFormed(CardTable* table) {
  const DeckFaults faults = FindDeckFaults(*table);
  if (faults.countOutOfRange) return FALSE;
  for (LONG i = 0; i < table->count; ++i) {
    CardRecord& card = table->cards[i];
    if (faults.unterminatedTabTexts & (1u << i)) card.tabText[sizeof card.tabText - 1] = '\0';
    if (faults.unterminatedNotes & (1u << i)) card.notes[sizeof card.notes - 1] = '\0';
  }
  // Comes after the texts are ended, because the rebuild compares tab texts and needs their zeros.
  if (faults.sortOrderBroken) RebuildSortOrder(table);
  return TRUE;
}

BOOL CardHoldsText(const CardRecord& card, PCSZ text, BOOL caseSensitive) {
  const std::size_t n = std::strlen(text);
  if (n > SEARCH_AREA_SIZE) return FALSE;
  // Counted from the record's start because a match may run from the tab text's last bytes on into
  // the notes.
  const char* area = reinterpret_cast<const char*>(&card) + offsetof(CardRecord, tabText);
  // A text of 3 bytes is last tried at offset 509, as 509 + 3 = 512. An empty text matches at
  // offset 0.
  for (std::size_t i = 0; i + n <= SEARCH_AREA_SIZE; ++i) {
    const bool match = caseSensitive ? std::memcmp(area + i, text, n) == 0
                                     : CompareNoCaseN(text, area + i, static_cast<ULONG>(n)) == 0;
    if (match) return TRUE;
  }
  return FALSE;
}

int LetterIndex(const char* tabText) {
  // Read as unsigned so that bytes from 128 up give an index above 25 instead of a negative one.
  // For 'c', 99 becomes 67 and the result is 2; an empty text gives -65.
  int c = static_cast<unsigned char>(tabText[0]);
  if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
  return c - 'A';
}
