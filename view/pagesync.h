#pragma once
// Keeping the notes MLE and the cards in step: the MLE is the page window of every card page,
// so its text is a copy of one card's notes that is copied back when the page is left, the
// notebook is rebuilt or the window closes.

#include "platform/os2.h"

// The top page for which EditorPaintHook last asked for a load.
extern ULONG lastPaintedPageId;
// The slot of the card whose notes the MLE holds, -1 when it holds no card's notes. Edits in
// the MLE belong to this card whatever page is on top: between a page selection and the
// worker's load of the new page the MLE still holds the card that was shown.
extern LONG editorCardSlot;

MRESULT HandlePageSelected(USHORT id, USHORT code, PPAGESELECTNOTIFY notify);
MRESULT EditorPaintHook(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
ULONG LoadTopPageNotes();
void SaveEditorToCard(LONG s);
// Copies changed notes into the card they were typed on (editorCardSlot), if any.
void CommitCurrentNotes();

// Copies the notes as the MLE shows them into the buffer with a zero behind them; returns their
// length, cut to the buffer.
ULONG ExportEditorText(char* buffer, ULONG size);

// TRUE when the MLE holds the notes of a card of the deck and that card is on top.
BOOL EditorHoldsTopCard();
// The MLE now holds the notes of the card in `slot` (-1: of no card).
void SetEditorCard(LONG slot);
// The card table loses slot s: keeps editorCardSlot naming the same card.
void EditorCardRemoved(LONG s);
// The card table was replaced or emptied: the MLE's text belongs to no card any more.
void EditorCardsReplaced();
