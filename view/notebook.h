#pragma once
// Building the notebook from the card table: one page per card in sort order, a letter divider
// page in front of the first card of each initial letter, tab sizes from the tab font, and the
// view colours.

#include "platform/os2.h"

struct LetterTabEntry {
  ULONG letterPageId;     // the letter's divider page; 0 when it has none
  ULONG firstCardPageId;  // the page of the letter's first card in sort order
};
static_assert(sizeof(LetterTabEntry) == 8);

constexpr int LETTER_COUNT = 26;
extern LetterTabEntry LetterTabTable[LETTER_COUNT];
// The widest card tab text measured since it was last set to 0, in pels.
extern ULONG maxTabWidth;

// The letter index of a tab text, 0 for A to 25 for Z; outside that range for a text that does
// not begin with an ASCII letter (such cards stand without a divider page).
int LetterIndex(const char* tabText);
// The LetterTabTable entry whose divider page is `pageId`, or nullptr.
LetterTabEntry* FindLetterEntry(ULONG pageId);

ULONG RebuildNotebook(HWND notebook);
ULONG InsertCardPage(HWND notebook, LONG k);
BOOL ApplyAppearance(HWND notebook);
void SetViewColours();
