#pragma once
// Building the notebook from the card table: one page per card in sort order, a letter divider
// page in front of the first card of each initial letter, tab sizes from the tab font, and the
// view colours.

#include "cards/deckrules.h"
#include "platform/os2.h"

struct LetterTabEntry {
  ULONG letterPageId;     // the letter's divider page; 0 when it has none
  ULONG firstCardPageId;  // the page of the letter's first card in sort order
};
static_assert(sizeof(LetterTabEntry) == 8);

extern LetterTabEntry LetterTabTable[LETTER_COUNT];
// The widest card tab text measured since it was last set to 0, in pels.
extern ULONG maxTabWidth;

// The LetterTabTable entry whose divider page is `pageId`, or nullptr.
LetterTabEntry* FindLetterEntry(ULONG pageId);

ULONG RebuildNotebook(HWND notebook);
ULONG InsertCardPage(HWND notebook, LONG k);
BOOL ApplyAppearance(HWND notebook);
void SetViewColours();
