#pragma once
// The rules a deck keeps whoever changes it: how many cards an insertion may find, what makes a
// table read from a file safe to walk, how a card is searched, and which letter tab it sits
// behind.

#include "cards/cardtable.h"

constexpr LONG MAX_INSERTED_CARDS = 19;  // an insertion is refused with this many cards present
constexpr int LETTER_COUNT = 26;

// TRUE when the table takes one more card; a file may hold 20, and nothing is added to it.
inline BOOL DeckTakesAnotherCard(const CardTable& table) {
  return table.count < MAX_INSERTED_CARDS;
}

// What opening a card file finds wrong with its table. Only a count outside the table refuses
// the file; the rest is mended by MakeWellFormed.
struct DeckFaults {
  BOOL countOutOfRange;
  ULONG unterminatedTabTexts;  // one bit per slot whose tab text lacks its zero
  ULONG unterminatedNotes;     // one bit per slot whose notes lack their zero
  BOOL sortOrderBroken;        // the sort order is not a permutation of the cards' slots
};

DeckFaults FindDeckFaults(const CardTable& table);
inline BOOL DeckIsWellFormed(const DeckFaults& faults) {
  return !faults.countOutOfRange && faults.unterminatedTabTexts == 0 &&
         faults.unterminatedNotes == 0 && !faults.sortOrderBroken;
}
// Makes a table read from a file safe for every walk: FALSE, the table untouched, when its count
// lies outside the table; otherwise unterminated texts are cut at the end of their fields and a
// broken sort order is rebuilt.
BOOL MakeWellFormed(CardTable* table);

// TRUE when the card's tab text and notes, taken as one 512-byte area with whatever lies behind
// their zeros, contain `text`.
BOOL CardHoldsText(const CardRecord& card, PCSZ text, BOOL caseSensitive);

// The letter index of a tab text, 0 for A to 25 for Z; outside that range for a text that does
// not begin with an ASCII letter (such cards stand without a divider page).
int LetterIndex(const char* tabText);
