/*
 * Decides whether a file is of a type, first by querying its .TYPE attribute and, only if that
 * does not match, by the test registered for the type. The attribute query builds a request list
 * and a result list in raw buffers, then compares the returned value's header and text.
 */
#include "platform/os/filetype.h"

#include <cstring>
#include <map>
#include <vector>

#include "platform/os/dosfile.h"

namespace os {

namespace {

constexpr char kTypeAttribute[] = ".TYPE";
constexpr std::size_t kNameLength = sizeof kTypeAttribute - 1;

std::size_t RoundUp(std::size_t bytes) {
  // Rounds up to a multiple of 4: 5 becomes 8 and 8 stays 8.
  return (bytes + 3) & ~std::size_t{3};
}

std::map<std::string, TypeContentTest>& ContentTests() {
  static std::map<std::string, TypeContentTest> tests;
  return tests;
}

bool ContentIsOfType(const std::string& path, const std::string& type) {
  const auto it = ContentTests().find(type);
  return it != ContentTests().end() && it->second(path.c_str());
}

}  // namespace

bool AttributeHasType(const std::string& path, const std::string& type) {
  // Lists start on 4-byte boundaries, so both live in ULONG storage.
  std::vector<ULONG> wanted(
      RoundUp(offsetof(GEA2LIST, list) + offsetof(GEA2, szName) + kNameLength + 1) / sizeof(ULONG));
  auto* gea = reinterpret_cast<GEA2LIST*>(wanted.data());
  gea->cbList = static_cast<ULONG>(wanted.size() * sizeof(ULONG));
  gea->list[0].oNextEntryOffset = 0;
  gea->list[0].cbName = static_cast<BYTE>(kNameLength);
  std::memcpy(gea->list[0].szName, kTypeAttribute, kNameLength + 1);

  // Room for exactly the value that would match; a longer one cannot.
  const std::size_t valueBytes = 2 * sizeof(USHORT) + type.size();
  // For a 10-byte type the value takes 14 bytes: two 2-byte header words and the text.
  std::vector<ULONG> found(
      RoundUp(offsetof(FEA2LIST, list) + offsetof(FEA2, szName) + kNameLength + 1 + valueBytes) /
      sizeof(ULONG));
  auto* fea = reinterpret_cast<FEA2LIST*>(found.data());
  fea->cbList = static_cast<ULONG>(found.size() * sizeof(ULONG));

  EAOP2 eaop{gea, fea, 0};
  if (DosQueryPathInfo(path.c_str(), FIL_QUERYEASFROMLIST, &eaop, sizeof eaop) != NO_ERROR) {
    return false;
  }
  const FEA2& entry = fea->list[0];
  // The length check comes before the value is touched, so the header and text read below lie
  // within what was returned.
  if (entry.cbValue != valueBytes) return false;
  // The value follows the name and its terminating zero, hence the extra 1. Its address need not
  // be even, so the header is copied out instead of read through a USHORT pointer.
  const auto* value = reinterpret_cast<const BYTE*>(entry.szName) + entry.cbName + 1;
  USHORT header[2];
  std::memcpy(header, value, sizeof header);
  return header[0] == EAT_ASCII && header[1] == type.size() &&
         std::memcmp(value + sizeof header, type.data(), type.size()) == 0;
}

void SetTypeContentTest(const std::string& type, TypeContentTest test) {
  if (test == nullptr) {
    ContentTests().erase(type);
  } else {
    ContentTests()[type] = test;
  }
}

bool PathHasType(const std::string& path, const std::string& type) {
  return AttributeHasType(path, type) || ContentIsOfType(path, type);
}

}  // namespace os
