/*
 * These tests store and read extended attributes through DosSetPathInfo and DosQueryPathInfo,
 * whose arguments are packed byte lists. The helpers build such lists as plain byte vectors and
 * wrap them in an EAOP2 record; the results are checked at fixed offsets or through the file's
 * user attributes directly. Offsets count from the start of the list: a 4-byte total comes first,
 * then the entries, each beginning with the distance to the next one, or 0 for the last. The
 * fixture skips its tests where the file system has no user attributes, while the final test
 * checks refusals that do not need them.
 */
#include <sys/xattr.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/os/dosfile.h"
#include "tests/support/scratchdir.h"

namespace {

using tessary::testing::ScratchDir;
using tessary::testing::UserAttribute;
using tessary::testing::WriteFileBytes;
using Bytes = std::vector<BYTE>;

// The ".TYPE" list a card file is tagged with, byte for byte.
const Bytes kTypeList = [] {
  const std::string text = "Olvane Tessary Data";
  Bytes list = {42, 0,   0,   0,   0,   0,   0, 0,    0,    5,  23,
                0,  '.', 'T', 'Y', 'P', 'E', 0, 0xFD, 0xFF, 19, 0};
  list.insert(list.end(), text.begin(), text.end());
  list.push_back(0);
  return list;
}();

// The explicit length 4 keeps the zero byte, at which a plain C string would end. With the 19
// characters of text the value has 23 bytes, the size given in kTypeList.
const std::string kTypeValue = std::string("\xFD\xFF\x13\x00", 4) + "Olvane Tessary Data";

// memcpy is used because an offset in a byte vector need not be aligned for a ULONG. The caller
// makes sure that the bytes from at onwards exist.
void PutUlong(Bytes* bytes, std::size_t at, ULONG value) {
  std::memcpy(bytes->data() + at, &value, sizeof value);
}

ULONG GetUlong(const Bytes& bytes, std::size_t at) {
  ULONG value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// A GEA2LIST of the given names, each entry on a 4-byte boundary.
Bytes NameList(const std::vector<std::string>& names) {
  Bytes list(4, 0);
  // Offset of the entry before this one. 0 can stand for "none yet", because the total occupies
  // the first four bytes and no entry starts there.
  std::size_t previous = 0;
  for (const std::string& name : names) {
    while (list.size() % 4 != 0)
      list.push_back(0);
    // The distance is known only once the padding is in place, so each entry is linked when its
    // successor begins; the last keeps 0. For ".TYPE" and ".LONGNAME" the first entry takes bytes
    // 4 to 14, one byte of padding follows, and the distance is 16 - 4 = 12.
    if (previous != 0) PutUlong(&list, previous, static_cast<ULONG>(list.size() - previous));
    previous = list.size();
    list.insert(list.end(), {0, 0, 0, 0, static_cast<BYTE>(name.size())});
    list.insert(list.end(), name.begin(), name.end());
    list.push_back(0);
  }
  // The total comes last, when the size is final: 31 bytes for those two names.
  PutUlong(&list, 0, static_cast<ULONG>(list.size()));
  return list;
}

// The list is taken by value because the record needs a pointer to writable bytes; the caller's
// copy stays as it was. The record size is passed as the literal 12, not as sizeof eaop.
APIRET SetList(const std::string& path, Bytes list, ULONG* oError = nullptr) {
  EAOP2 eaop{};
  eaop.fpFEA2List = reinterpret_cast<PFEA2LIST>(list.data());
  const APIRET rc = DosSetPathInfo(path.c_str(), FIL_QUERYEASIZE, &eaop, 12, DSPI_WRTTHRU);
  if (oError) *oError = eaop.oError;
  return rc;
}

APIRET QueryList(const std::string& path, Bytes names, Bytes* out) {
  // On the way in the first field tells the call how large the buffer is; on success it holds the
  // number of bytes used. The buffer must therefore have at least 4 bytes.
  PutUlong(out, 0, static_cast<ULONG>(out->size()));
  EAOP2 eaop{};
  eaop.fpGEA2List = reinterpret_cast<PGEA2LIST>(names.data());
  eaop.fpFEA2List = reinterpret_cast<PFEA2LIST>(out->data());
  return DosQueryPathInfo(path.c_str(), FIL_QUERYEASFROMLIST, &eaop, 12);
}

class ExtendedAttributes : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!dir_.HasUserAttributes()) GTEST_SKIP() << "no user extended attributes here";
    WriteFileBytes(path_, "card");
  }

  ScratchDir dir_;
  // Initialised after dir_, which is declared first; the order of these two members matters.
  std::string path_ = dir_.Path("card");
};

TEST_F(ExtendedAttributes, TypeListBecomesTheDotTypeUserAttribute) {
  ASSERT_EQ(SetList(path_, kTypeList), NO_ERROR);
  EXPECT_EQ(UserAttribute(path_, ".TYPE"), kTypeValue);
}

TEST_F(ExtendedAttributes, QueryReturnsValuesAndEmptyEntriesForMissingNames) {
  ASSERT_EQ(SetList(path_, kTypeList), NO_ERROR);
  // Filled with a nonzero pattern, so that zeros and lengths found later were really written by
  // the query.
  Bytes out(256, 0xEE);
  ASSERT_EQ(QueryList(path_, NameList({".TYPE", ".LONGNAME"}), &out), NO_ERROR);

  // First entry: the value as it was set.
  const ULONG next = GetUlong(out, 4);
  EXPECT_EQ(out[4 + 5], 5);
  EXPECT_EQ(out[4 + 6] | out[4 + 7] << 8, 23);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&out[12]), 6), std::string(".TYPE\0", 6));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&out[18]), 23), kTypeValue);
  // Second entry: on the next 4-byte boundary, no value, and the last.
  ASSERT_EQ(next, 40u);
  const std::size_t second = 4 + next;
  EXPECT_EQ(GetUlong(out, second), 0u);
  EXPECT_EQ(out[second + 5], 9);
  EXPECT_EQ(out[second + 6] | out[second + 7] << 8, 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&out[second + 8]), 10),
            std::string(".LONGNAME\0", 10));
  // The second entry starts at 44 and has 8 bytes of header, 10 of name and no value, so the total
  // is 62 with no padding after the last entry.
  EXPECT_EQ(GetUlong(out, 0), second + 8 + 10);
}

TEST_F(ExtendedAttributes, QueryIntoTooSmallABufferOverflows) {
  ASSERT_EQ(SetList(path_, kTypeList), NO_ERROR);
  // The sizes end after the total, within the first entry's value, and one byte short of the
  // whole.
  for (const std::size_t size : {std::size_t{4}, std::size_t{20}, std::size_t{40}}) {
    SCOPED_TRACE(size);
    Bytes out(size, 0);
    EXPECT_EQ(QueryList(path_, NameList({".TYPE"}), &out), ERROR_BUFFER_OVERFLOW);
  }
  // 4 for the total, 8 for the header, 6 for the name and 23 for the value make 41, which is just
  // enough.
  Bytes exact(41, 0);
  EXPECT_EQ(QueryList(path_, NameList({".TYPE"}), &exact), NO_ERROR);
}

TEST_F(ExtendedAttributes, EmptyValueRemovesTheAttribute) {
  ASSERT_EQ(SetList(path_, kTypeList), NO_ERROR);
  // The same name with a value length of 0, so the list ends after the name's NUL: 4 + 8 + 6 = 18
  // bytes.
  Bytes remove = {18, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, '.', 'T', 'Y', 'P', 'E', 0};
  EXPECT_EQ(SetList(path_, remove), NO_ERROR);
  EXPECT_EQ(UserAttribute(path_, ".TYPE"), std::nullopt);
  // Removing what is not there is no error.
  EXPECT_EQ(SetList(path_, remove), NO_ERROR);
}

TEST_F(ExtendedAttributes, MalformedListsAreRefusedWhole) {
  // A second, valid entry at offset 44 follows the first entry in each case unless it is the
  // fault; nothing is set when any part of the list is wrong.
  const auto twoEntries = [] {
    Bytes list = kTypeList;
    // Pads the 42 bytes to 44, so that the second entry starts on a 4-byte boundary and the
    // distance from offset 4 is 40.
    list.resize(44, 0);
    PutUlong(&list, 4, 40);
    const Bytes second = {0, 0, 0, 0, 0, 2, 1, 0, 'N', 'B', 0, 'x'};
    list.insert(list.end(), second.begin(), second.end());
    PutUlong(&list, 0, static_cast<ULONG>(list.size()));
    return list;
  };
  struct Case {
    const char* name;
    // Damages one field of a good list. With the second entry at 44, its name length is at 49, its
    // value length at 50 and the NUL after "NB" at 54.
    void (*spoil)(Bytes*);
    APIRET rc;
  };
  const Case cases[] = {
      {"list shorter than its count", [](Bytes* l) { PutUlong(l, 0, 2); },
       ERROR_EA_LIST_INCONSISTENT},
      {"value runs past the list", [](Bytes* l) { (*l)[50] = 200; }, ERROR_EA_LIST_INCONSISTENT},
      {"next entry past the list", [](Bytes* l) { PutUlong(l, 4, 400); },
       ERROR_EA_LIST_INCONSISTENT},
      {"next entry inside this one", [](Bytes* l) { PutUlong(l, 4, 8); },
       ERROR_EA_LIST_INCONSISTENT},
      {"name without its NUL", [](Bytes* l) { (*l)[54] = 'X'; }, ERROR_INVALID_EA_NAME},
      {"empty name", [](Bytes* l) { (*l)[49] = 0; }, ERROR_INVALID_EA_NAME},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes list = twoEntries();
    c.spoil(&list);
    ULONG oError = 0;
    EXPECT_EQ(SetList(path_, list, &oError), c.rc);
    // In most cases the first entry is intact and the fault lies in the second, so a call that
    // stored entries while still checking the list would leave .TYPE behind.
    EXPECT_EQ(UserAttribute(path_, ".TYPE"), std::nullopt);
    EXPECT_EQ(UserAttribute(path_, "NB"), std::nullopt);
  }
  // The undamaged list is accepted, which shows that the refusals came from the single change in
  // each case.
  ASSERT_EQ(SetList(path_, twoEntries()), NO_ERROR);
  EXPECT_EQ(UserAttribute(path_, "NB"), "x");
}

TEST(PathInfo, RefusesUnknownLevelsBadRecordsAndMissingFiles) {
  ScratchDir dir;
  const std::string path = dir.Path("card");
  WriteFileBytes(path, "card");
  Bytes list = kTypeList;
  Bytes names = NameList({".TYPE"});
  Bytes out(64, 0);
  PutUlong(&out, 0, 64);
  EAOP2 eaop{};
  eaop.fpFEA2List = reinterpret_cast<PFEA2LIST>(list.data());
  EXPECT_EQ(DosSetPathInfo(path.c_str(), FIL_STANDARD, &eaop, 12, 0), ERROR_INVALID_LEVEL);
  // Everything but the record size is valid here, so 8 instead of 12 is what gets refused.
  EXPECT_EQ(DosSetPathInfo(path.c_str(), FIL_QUERYEASIZE, &eaop, 8, 0), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosSetPathInfo(path.c_str(), FIL_QUERYEASIZE, nullptr, 12, 0), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosSetPathInfo(dir.Path("none").c_str(), FIL_QUERYEASIZE, &eaop, 12, 0),
            ERROR_FILE_NOT_FOUND);

  EAOP2 query{};
  query.fpGEA2List = reinterpret_cast<PGEA2LIST>(names.data());
  query.fpFEA2List = reinterpret_cast<PFEA2LIST>(out.data());
  EXPECT_EQ(DosQueryPathInfo(path.c_str(), FIL_QUERYEASIZE, &query, 12), ERROR_INVALID_LEVEL);
  EXPECT_EQ(DosQueryPathInfo(dir.Path("none").c_str(), FIL_QUERYEASFROMLIST, &query, 12),
            ERROR_FILE_NOT_FOUND);
  // The path and the level are good again, so the refusal is due to the missing list of names.
  query.fpGEA2List = nullptr;
  EXPECT_EQ(DosQueryPathInfo(path.c_str(), FIL_QUERYEASFROMLIST, &query, 12),
            ERROR_INVALID_PARAMETER);
}

}  // namespace
