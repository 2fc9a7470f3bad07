#pragma once
// The card file: the card table's bytes with no header, tagged on every save with a type
// attribute.

#include "cards/cardtable.h"

// The current card file's path; empty for a deck without a file.
extern char currentFileName[260];

inline constexpr char CARD_FILE_TYPE[] = "Olvane Tessary Data";

// Reads the file over the table. FALSE when it cannot be opened or is no card file (the table is
// then untouched); otherwise TRUE with the number of bytes read in *bytesRead (when given).
BOOL ReadCardFile(PCSZ path, PULONG bytesRead);
// Makes a deck image safe for every walk of the table, as a read does: FALSE when its count is
// outside the table; unterminated texts are cut and a broken sort order is rebuilt.
BOOL MakeDeckWellFormed(CardTable* table);
// TRUE for a file of exactly a card file's size whose count and texts are well-formed: a card
// file that lost its type attribute in a copy.
BOOL IsCardFileContent(PCSZ path);
// Writes the table and tags the file with its type. FALSE when the file could not be opened,
// created or written whole; the file then holds what it held before.
BOOL WriteCardFile(PCSZ path);
