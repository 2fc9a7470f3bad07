/*
 * Converts between packed attribute lists and the extended attribute system calls. WalkList checks
 * the structure of both list kinds and yields entry offsets, which the two parsers turn into
 * entries pointing into the caller's buffer. Setting parses the whole list before changing the
 * file; querying parses the names, then builds the output list in place, reading values straight
 * into it. A target's path takes precedence over its descriptor.
 */
#include "platform/os/extattr.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/errnomap.h"
#include "platform/os/faulthook.h"

namespace os {
namespace {

constexpr ULONG kListHeader = 4;     // cbList
// Byte positions within an entry: next offset at 0, fEA at 4, cbName at 5, cbValue at 6, name at
// 8. A GEA entry has cbName at 4 and its name at 5.
constexpr ULONG kFeaHeader = 8;      // oNextEntryOffset, fEA, cbName, cbValue
constexpr ULONG kGeaHeader = 5;      // oNextEntryOffset, cbName
constexpr ULONG kMaxValue = 0xFFFF;  // cbValue is a USHORT

// Entries may start at any byte offset, so fields are copied with memcpy; dereferencing a cast
// pointer could be misaligned.
template <typename T>
T Load(const BYTE* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <typename T>
void Store(BYTE* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

std::string AttributeName(const BYTE* name, BYTE cbName) {
  return "user." + std::string(reinterpret_cast<const char*>(name), cbName);
}

// A name is its cbName bytes, none of them NUL, followed by a NUL.
bool ValidName(const BYTE* name, BYTE cbName) {
  return cbName > 0 && std::memchr(name, 0, cbName) == nullptr && name[cbName] == 0;
}

// ENOTSUP is taken out first because the general mapping would turn it into ERROR_NOT_SUPPORTED
// instead of the attribute-specific code.
APIRET AttributeError(int err) {
  if (err == ENOTSUP) return ERROR_EAS_NOT_SUPPORTED;
  return ApiretFromErrno(err, ERROR_ACCESS_DENIED);
}

// Walks a list whose every entry must lie inside cbList and follow the one before it. An entry
// starts with oNextEntryOffset, holds at least header bytes, its cbName at nameAt and its name
// after the header; valueLength reads the length of what follows the name's NUL. The offsets of
// the entries go to offsets.
template <class ValueLength>
APIRET WalkList(const BYTE* base, ULONG cbList, ULONG header, ULONG nameAt, ValueLength valueLength,
                std::vector<ULONG>* offsets, ULONG* oError) {
  if (cbList < kListHeader) return ERROR_EA_LIST_INCONSISTENT;
  // A list of just the 4-byte header is valid and empty. Since offset stays below cbList here, the
  // subtractions cannot wrap, whereas adding a large next to offset could.
  for (ULONG offset = kListHeader; offset < cbList;) {
    *oError = offset;
    // The fixed header must fit before its fields are read, and the full size before the name is
    // checked.
    if (cbList - offset < header) return ERROR_EA_LIST_INCONSISTENT;
    const BYTE* at = base + offset;
    const auto next = Load<ULONG>(at);
    const BYTE cbName = at[nameAt];
    // The 1 is the name's NUL: an FEA entry with a 3-byte name and a 5-byte value needs 8 + 3 + 1
    // + 5 = 17 bytes.
    const ULONG size = header + cbName + 1u + valueLength(at);
    if (cbList - offset < size) return ERROR_EA_LIST_INCONSISTENT;
    if (!ValidName(at + header, cbName)) return ERROR_INVALID_EA_NAME;
    offsets->push_back(offset);
    if (next == 0) break;
    // A next below size would overlap this entry. Padding is allowed, so 20 after a 17-byte entry
    // is fine, and a next that lands exactly on cbList ends the walk.
    if (next < size || next > cbList - offset) return ERROR_EA_LIST_INCONSISTENT;
    offset += next;
  }
  *oError = 0;
  return NO_ERROR;
}

// name and value point into the parsed list, so the list must outlive the entry.
struct FeaEntry {
  ULONG offset;
  const BYTE* name;
  BYTE cbName;
  const BYTE* value;
  USHORT cbValue;
};

APIRET ParseFeaList(const FEA2LIST* list, std::vector<FeaEntry>* entries, ULONG* oError) {
  const auto* base = reinterpret_cast<const BYTE*>(list);
  const auto cbValue = [](const BYTE* at) { return Load<USHORT>(at + 6); };
  std::vector<ULONG> offsets;
  const APIRET rc = WalkList(base, list->cbList, kFeaHeader, 5, cbValue, &offsets, oError);
  // Entries ahead of a faulty one are still added, so callers have to look at rc before using
  // them.
  for (const ULONG offset : offsets) {
    const BYTE* at = base + offset;
    const BYTE* name = at + kFeaHeader;
    entries->push_back({offset, name, at[5], name + at[5] + 1, cbValue(at)});
  }
  return rc;
}

struct GeaEntry {
  ULONG offset;
  const BYTE* name;
  BYTE cbName;
};

APIRET ParseGeaList(const GEA2LIST* list, std::vector<GeaEntry>* entries, ULONG* oError) {
  const auto* base = reinterpret_cast<const BYTE*>(list);
  // A GEA entry ends at its name's NUL, so it has no value length to add.
  const auto none = [](const BYTE*) { return 0u; };
  std::vector<ULONG> offsets;
  const APIRET rc = WalkList(base, list->cbList, kGeaHeader, 4, none, &offsets, oError);
  for (const ULONG offset : offsets) {
    entries->push_back({offset, base + offset + kGeaHeader, base[offset + 4]});
  }
  return rc;
}

int SetOne(const AttributeTarget& file, const std::string& name, const BYTE* value, USHORT cb) {
  int rc;
  if (cb == 0) {
    rc = AtStep(FileStep::kAttribute, [&] {
      return file.path ? ::removexattr(file.path, name.c_str())
                       : ::fremovexattr(file.fd, name.c_str());
    });
    // Removing an attribute that isn't there counts as success, since the wanted state already
    // holds.
    if (rc != 0 && errno == ENODATA) return 0;
  } else {
    rc = AtStep(FileStep::kAttribute, [&] {
      return file.path ? ::setxattr(file.path, name.c_str(), value, cb, 0)
                       : ::fsetxattr(file.fd, name.c_str(), value, cb, 0);
    });
  }
  return rc == 0 ? 0 : errno;
}

// The value's size, or -1 with errno set.
ssize_t GetOne(const AttributeTarget& file, const std::string& name, BYTE* buffer, size_t cb) {
  return file.path ? ::getxattr(file.path, name.c_str(), buffer, cb)
                   : ::fgetxattr(file.fd, name.c_str(), buffer, cb);
}

}  // namespace

APIRET CheckAttributeList(const FEA2LIST* list, ULONG* oError) {
  std::vector<FeaEntry> entries;
  return ParseFeaList(list, &entries, oError);
}

APIRET SetAttributeList(const AttributeTarget& file, const FEA2LIST* list, ULONG* oError) {
  std::vector<FeaEntry> entries;
  // A malformed list is refused before any attribute changes. A system call that fails later is
  // different: entries already applied stay applied.
  if (const APIRET rc = ParseFeaList(list, &entries, oError); rc != NO_ERROR) return rc;
  for (const FeaEntry& entry : entries) {
    const int err =
        SetOne(file, AttributeName(entry.name, entry.cbName), entry.value, entry.cbValue);
    if (err != 0) {
      *oError = entry.offset;
      return AttributeError(err);
    }
  }
  return NO_ERROR;
}

APIRET QueryAttributeList(const AttributeTarget& file, const GEA2LIST* names, FEA2LIST* out,
                          ULONG* oError) {
  std::vector<GeaEntry> wanted;
  if (const APIRET rc = ParseGeaList(names, &wanted, oError); rc != NO_ERROR) return rc;
  struct stat st {};
  // Attribute errors for a missing value are turned into empty values below, so the file's
  // existence is checked separately, even when the name list is empty.
  if ((file.path ? ::stat(file.path, &st) : ::fstat(file.fd, &st)) != 0) {
    return ApiretFromErrno(errno, ERROR_FILE_NOT_FOUND);
  }
  auto* base = reinterpret_cast<BYTE*>(out);
  // cbList is the buffer size on the way in and is overwritten with the used length on success, so
  // it is saved first.
  const ULONG capacity = out->cbList;
  if (capacity < kListHeader) return ERROR_BUFFER_OVERFLOW;
  ULONG offset = kListHeader;
  ULONG end = kListHeader;
  // 0 means no entry written yet; it can't be a real offset because the first entry starts at 4.
  ULONG previous = 0;
  for (const GeaEntry& entry : wanted) {
    *oError = entry.offset;
    const ULONG valueAt = offset + kFeaHeader + entry.cbName + 1u;
    if (valueAt > capacity) return ERROR_BUFFER_OVERFLOW;
    const std::string name = AttributeName(entry.name, entry.cbName);
    // The cap keeps the length within cbValue's 16 bits, so the cast to USHORT below does not
    // truncate a large value.
    const size_t room = std::min<size_t>(capacity - valueAt, kMaxValue);
    ssize_t cbValue = GetOne(file, name, base + valueAt, room);
    if (cbValue < 0) {
      if (errno == ERANGE || errno == E2BIG) return ERROR_BUFFER_OVERFLOW;
      // A missing attribute, or a file system without attributes, yields an entry with an empty
      // value, keeping one entry per requested name.
      if (errno != ENODATA && errno != ENOTSUP) return AttributeError(errno);
      cbValue = 0;
    }
    BYTE* at = base + offset;
    // The next offset starts as 0, which ends the list, and is filled in when another entry
    // follows.
    Store<ULONG>(at, 0);
    at[4] = 0;
    at[5] = entry.cbName;
    Store<USHORT>(at + 6, static_cast<USHORT>(cbValue));
    // The extra byte copies the name's NUL, which WalkList has already verified.
    std::memcpy(at + kFeaHeader, entry.name, entry.cbName + 1u);
    if (previous != 0) Store<ULONG>(base + previous, offset - previous);
    previous = offset;
    end = valueAt + static_cast<ULONG>(cbValue);
    // Entries start on 4-byte boundaries. With a 3-byte name and a 5-byte value at offset 4, the
    // value starts at 16 and ends at 21; the next entry starts at 24, so the link is 20. The used
    // length excludes padding after the last entry.
    offset = (end + 3u) & ~3u;
  }
  out->cbList = end;
  *oError = 0;
  return NO_ERROR;
}

}  // namespace os
