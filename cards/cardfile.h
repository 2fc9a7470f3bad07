#pragma once
// The card file: the card table's bytes with no header, tagged on every save with a type
// attribute.

#include "cards/cardtable.h"
#include "platform/os/fileidentity.h"

// The current card file's path; empty for a deck without a file.
extern char currentFileName[260];
// The current file as this program last read or wrote it; a save that finds another version
// there asks first.
extern os::FileIdentity currentFileIdentity;

inline constexpr char CARD_FILE_TYPE[] = "Olvane Tessary Data";

// Why a card file was not read.
enum class CardFileError {
  None,
  CannotOpen,    // missing, or not readable
  NotAFile,      // a folder, a device or a pipe
  NotACardFile,  // read, and refused as no well-formed deck
};

// What a read tells besides the cards.
struct CardFileStatus {
  CardFileError error;
  os::FileIdentity identity;  // of the file read
};

// Reads the file over the table. FALSE when it cannot be opened or is no card file (the table is
// then untouched); otherwise TRUE with the number of bytes read in *bytesRead (when given).
BOOL ReadCardFile(PCSZ path, PULONG bytesRead, CardFileStatus* status = nullptr);
// Makes a deck image safe for every walk of the table, as a read does: FALSE when its count is
// outside the table; unterminated texts are cut and a broken sort order is rebuilt.
BOOL MakeDeckWellFormed(CardTable* table);
// TRUE for a file of exactly a card file's size whose count and texts are well-formed: a card
// file that lost its type attribute in a copy.
BOOL IsCardFileContent(PCSZ path);
// Writes the table, tagged with its type as it takes the file's place. FALSE when the file could
// not be opened, created or written whole, or is no regular file; the file then holds what it
// held before. On success *written (when given) is the identity of the file written.
BOOL WriteCardFile(PCSZ path, os::FileIdentity* written = nullptr);
