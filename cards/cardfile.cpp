#include "cards/cardfile.h"

#include <cstring>

#include "cards/deckrules.h"
#include "platform/os/dosfile.h"
#include "platform/os/dosproc.h"

char currentFileName[260] = "";

namespace {

bool OpenToRead(PCSZ path, HFILE* file) {
  ULONG action = 0;
  return DosOpen(path, file, &action, 0, FILE_NORMAL,
                 OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
                 OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, nullptr) == NO_ERROR;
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
  if (result != NO_ERROR || read != sizeof bytes.table) return FALSE;
  // The sort order is mended on opening like any other; the count and texts must already hold.
  const DeckFaults faults = FindDeckFaults(bytes.table);
  return !faults.countOutOfRange && faults.unterminatedTabTexts == 0 &&
         faults.unterminatedNotes == 0;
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

BOOL MakeDeckWellFormed(CardTable* table) {
  return MakeWellFormed(table);
}
