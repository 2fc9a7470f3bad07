#pragma once
// Inserting and deleting a card: the card table changes, then the whole notebook is rebuilt so
// that pages, divider pages and page identifiers follow the new sort order.

#include "cards/cardtable.h"
#include "cards/deckrules.h"
#include "platform/os2.h"

// TRUE when the card went into the deck; FALSE when the deck was full and nothing changed.
BOOL InsertCard(HWND notebook, CardRecord record);
ULONG DeleteCard(HWND notebook, ULONG pageId);
