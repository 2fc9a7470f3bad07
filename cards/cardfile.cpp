#include "cards/cardfile.h"

#include <cstring>

#include "platform/os/dosfile.h"
#include "platform/os/dosproc.h"

char currentFileName[260] = "";

namespace {

// Cuts a text that lacks its NUL at the end of its field.
void TerminateText(char* field, std::size_t size) {
  if (std::memchr(field, 0, size) == nullptr) field[size - 1] = '\0';
}

bool SortOrderIsPermutation(const CardTable& table) {
  bool seen[CARD_SLOTS] = {};
  for (LONG k = 0; k < table.count; ++k) {
    const ULONG slot = table.cards[k].sortOrder;
    if (slot >= static_cast<ULONG>(table.count) || seen[slot]) return false;
    seen[slot] = true;
  }
  return true;
}

bool CountFitsTheTable(const CardTable& table) {
  return table.count >= 0 && table.count <= CARD_SLOTS;
}

bool TextsAreTerminated(const CardTable& table) {
  for (LONG i = 0; i < table.count; ++i) {
    const CardRecord& card = table.cards[i];
    if (std::memchr(card.tabText, 0, sizeof card.tabText) == nullptr) return false;
    if (std::memchr(card.notes, 0, sizeof card.notes) == nullptr) return false;
  }
  return true;
}

bool OpenToRead(PCSZ path, HFILE* file) {
  ULONG action = 0;
  return DosOpen(path, file, &action, 0, FILE_NORMAL,
                 OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
                 OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, nullptr) == NO_ERROR;
}

// Makes a deck read from a file safe for every walk of the table: a count outside the table
// refuses the file; unterminated texts are cut and a broken sort order is rebuilt.
bool MakeWellFormed(CardTable* table) {
  if (!CountFitsTheTable(*table)) return false;
  for (LONG i = 0; i < table->count; ++i) {
    TerminateText(table->cards[i].tabText, sizeof table->cards[i].tabText);
    TerminateText(table->cards[i].notes, sizeof table->cards[i].notes);
  }
  if (!SortOrderIsPermutation(*table)) RebuildSortOrder(table);
  return true;
}

// The ".TYPE" attribute as one FEA2LIST entry, set on the file by path.
void SetTypeAttribute(PCSZ path) {
  constexpr ULONG textLength = sizeof CARD_FILE_TYPE - 1;
  constexpr char name[] = ".TYPE";
  constexpr ULONG entryAt = offsetof(FEA2LIST, list);
  constexpr ULONG nameAt = entryAt + offsetof(FEA2, szName);
  constexpr ULONG valueAt = nameAt + sizeof name;
  constexpr ULONG listSize = valueAt + 4 + textLength + 1;
  static_assert(listSize == textLength + 23);

  PVOID memory = nullptr;
  if (DosAllocMem(&memory, listSize, PAG_COMMIT | PAG_READ | PAG_WRITE) != NO_ERROR) return;
  auto* bytes = static_cast<PBYTE>(memory);
  auto* list = static_cast<PFEA2LIST>(memory);
  list->cbList = listSize;
  list->list[0].oNextEntryOffset = 0;
  list->list[0].fEA = 0;
  list->list[0].cbName = sizeof name - 1;
  list->list[0].cbValue = static_cast<USHORT>(textLength + 4);
  std::memcpy(bytes + nameAt, name, sizeof name);
  const USHORT valueHead[2] = {EAT_ASCII, static_cast<USHORT>(textLength)};
  std::memcpy(bytes + valueAt, valueHead, sizeof valueHead);
  std::memcpy(bytes + valueAt + sizeof valueHead, CARD_FILE_TYPE, textLength);

  EAOP2 eaop{};
  eaop.fpFEA2List = list;
  // A file system without extended attributes keeps the file untagged.
  DosSetPathInfo(path, FIL_QUERYEASIZE, &eaop, EAOP2_MIN_CB, DSPI_WRTTHRU);
  DosFreeMem(memory);
}

}  // namespace

BOOL ReadCardFile(PCSZ path, PULONG bytesRead) {
  HFILE file = NULLHANDLE;
  if (!OpenToRead(path, &file)) return FALSE;
  // A short file overlays only the bytes it has; the rest keep what the table held.
  CardTable scratch = cardTable;
  ULONG read = 0;
  DosRead(file, &scratch, sizeof scratch, &read);
  DosClose(file);
  if (!MakeWellFormed(&scratch)) return FALSE;
  cardTable = scratch;
  if (bytesRead != nullptr) *bytesRead = read;
  return TRUE;
}

BOOL IsCardFileContent(PCSZ path) {
  HFILE file = NULLHANDLE;
  if (!OpenToRead(path, &file)) return FALSE;
  // One byte more than a card file holds tells a longer file apart.
  struct {
    CardTable table;
    char beyond;
  } bytes{};
  ULONG read = 0;
  const APIRET result = DosRead(file, &bytes, sizeof bytes, &read);
  DosClose(file);
  return result == NO_ERROR && read == sizeof bytes.table && CountFitsTheTable(bytes.table) &&
         TextsAreTerminated(bytes.table);
}

BOOL WriteCardFile(PCSZ path) {
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  if (DosOpen(path, &file, &action, 0, FILE_NORMAL,
              OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS,
              OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY, nullptr) != NO_ERROR) {
    return FALSE;
  }
  ULONG written = 0;
  const APIRET wrote = DosWrite(file, &cardTable, sizeof cardTable, &written);
  // Closing is what puts the new contents in the file's place, so its result counts too.
  const APIRET closed = DosClose(file);
  if (wrote != NO_ERROR || written != sizeof cardTable || closed != NO_ERROR) return FALSE;
  SetTypeAttribute(path);
  return TRUE;
}
