#include "cards/cardfile.h"

#include <cstring>

#include "cards/deckrules.h"
#include "platform/os/dosfile.h"
#include "platform/os/dosproc.h"

char currentFileName[260] = "";
os::FileIdentity currentFileIdentity;

namespace {

bool OpenToRead(PCSZ path, HFILE* file) {
  ULONG action = 0;
  return DosOpen(path, file, &action, 0, FILE_NORMAL,
                 OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
                 OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, nullptr) == NO_ERROR;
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
  if (!OpenToRead(path, &file)) {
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

BOOL MakeDeckWellFormed(CardTable* table) {
  return MakeWellFormed(table);
}
