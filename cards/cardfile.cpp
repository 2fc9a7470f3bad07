#include "cards/cardfile.h"

#include <cstring>

#include "platform/os/dosfile.h"
#include "platform/os/dosproc.h"

char currentFileName[260] = "";
os::FileIdentity currentFileIdentity;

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

// Makes a deck read from a file safe for every walk of the table: a count outside the table
// refuses the file; unterminated texts are cut and a broken sort order is rebuilt.
bool MakeWellFormed(CardTable* table) {
  if (table->count < 0 || table->count > CARD_SLOTS) return false;
  for (LONG i = 0; i < table->count; ++i) {
    TerminateText(table->cards[i].tabText, sizeof table->cards[i].tabText);
    TerminateText(table->cards[i].notes, sizeof table->cards[i].notes);
  }
  if (!SortOrderIsPermutation(*table)) RebuildSortOrder(table);
  return true;
}

// The ".TYPE" attribute as one FEA2LIST entry, in memory from DosAllocMem; nullptr when there is
// none to be had.
PFEA2LIST NewTypeAttribute() {
  constexpr ULONG textLength = sizeof CARD_FILE_TYPE - 1;
  constexpr char name[] = ".TYPE";
  constexpr ULONG entryAt = offsetof(FEA2LIST, list);
  constexpr ULONG nameAt = entryAt + offsetof(FEA2, szName);
  constexpr ULONG valueAt = nameAt + sizeof name;
  constexpr ULONG listSize = valueAt + 4 + textLength + 1;
  static_assert(listSize == textLength + 23);

  PVOID memory = nullptr;
  if (DosAllocMem(&memory, listSize, PAG_COMMIT | PAG_READ | PAG_WRITE) != NO_ERROR) return nullptr;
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
  return list;
}

// Opens the file for writing with the type attribute as part of its new version, so that the
// file never stands untagged; a file system without extended attributes keeps it untagged.
APIRET OpenTaggedForWriting(PCSZ path, PHFILE file) {
  constexpr ULONG flags = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS;
  constexpr ULONG mode = OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY;
  ULONG action = 0;
  PFEA2LIST type = NewTypeAttribute();
  EAOP2 eaop{};
  eaop.fpFEA2List = type;
  APIRET rc =
      DosOpen(path, file, &action, 0, FILE_NORMAL, flags, mode, type != nullptr ? &eaop : nullptr);
  if (type != nullptr) DosFreeMem(type);
  if (rc == ERROR_EAS_NOT_SUPPORTED)
    rc = DosOpen(path, file, &action, 0, FILE_NORMAL, flags, mode, nullptr);
  return rc;
}

bool IsRegularFile(HFILE file) {
  ULONG type = 0;
  ULONG attributes = 0;
  return DosQueryHType(file, &type, &attributes) == NO_ERROR && type == HANDTYPE_FILE;
}

CardFileError OpenFailure(PCSZ path) {
  os::FileIdentity there;
  return os::IdentityOfPath(path, &there) == 0 && there.exists && !there.regular
             ? CardFileError::NotAFile
             : CardFileError::CannotOpen;
}

}  // namespace

BOOL ReadCardFile(PCSZ path, PULONG bytesRead, CardFileStatus* status) {
  CardFileStatus scratchStatus{};
  CardFileStatus& result = status != nullptr ? *status : scratchStatus;
  result = CardFileStatus{};
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  if (DosOpen(path, &file, &action, 0, FILE_NORMAL,
              OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
              OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, nullptr) != NO_ERROR) {
    result.error = OpenFailure(path);
    return FALSE;
  }
  // A pipe or a device would give whatever it gives, or nothing until it is written to.
  if (!IsRegularFile(file)) {
    DosClose(file);
    result.error = CardFileError::NotAFile;
    return FALSE;
  }
  os::IdentityOfHandle(file, &result.identity);
  // A short file overlays only the bytes it has; the rest keep what the table held.
  CardTable scratch = cardTable;
  ULONG read = 0;
  DosRead(file, &scratch, sizeof scratch, &read);
  DosClose(file);
  if (!MakeWellFormed(&scratch)) {
    result.error = CardFileError::NotACardFile;
    return FALSE;
  }
  cardTable = scratch;
  if (bytesRead != nullptr) *bytesRead = read;
  return TRUE;
}

BOOL WriteCardFile(PCSZ path, os::FileIdentity* written) {
  HFILE file = NULLHANDLE;
  if (OpenTaggedForWriting(path, &file) != NO_ERROR) return FALSE;
  if (!IsRegularFile(file)) {
    DosClose(file);
    return FALSE;
  }
  ULONG count = 0;
  const APIRET wrote = DosWrite(file, &cardTable, sizeof cardTable, &count);
  // Closing is what puts the new contents in the file's place, so its result counts too.
  const APIRET closed = DosClose(file);
  if (wrote != NO_ERROR || count != sizeof cardTable || closed != NO_ERROR) return FALSE;
  if (written != nullptr) os::IdentityOfPath(path, written);
  return TRUE;
}
