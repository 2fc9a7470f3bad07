// Loading strings and messages from a resource set: texts cut to the caller's buffer, the
// length returned, and 0 for what cannot be loaded.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <iterator>
#include <ostream>
#include <string>

#include "platform/pm/pmwin.h"
#include "platform/pm/resource.h"

namespace {

// Id 2 is in both tables with different texts, and 16 is only in the message table, so the cases
// can tell when a loader reads the wrong one.
const StringDef kStrings[] = {{1, "*"}, {2, "Tessary"}, {8, " - "}, {9, ""}};
const StringDef kMessages[] = {{16, "The file exists.  Do you want to overwrite it?"},
                               {2, "Failed to create main window."}};
const ResourceSet kResources{kStrings,  std::size(kStrings),
                             kMessages, std::size(kMessages),
                             nullptr,   0,
                             nullptr,   0,
                             nullptr,   0,
                             nullptr,   0,
                             nullptr,   0,
                             nullptr,   0};

using Loader = LONG (*)(HAB, HMODULE, ULONG, LONG, PSZ);

struct Case {
  const char* name;
  Loader load;
  ULONG id;
  LONG cchMax;
  LONG length;         // expected result
  const char* buffer;  // expected buffer contents; nullptr: left as it was
};

// The size counts the closing zero, while the returned length does not: "Tessary" has 7 characters
// and needs 8 bytes, and with 7 only "Tessar" fits and 6 is returned. An empty text and an unknown
// id both return 0; they differ in the buffer, which gets a zero for the first and is left alone
// for the second.
const Case kCases[] = {
    {"string fits", WinLoadString, 2, 60, 7, "Tessary"},
    {"string fills the buffer exactly", WinLoadString, 2, 8, 7, "Tessary"},
    {"string one byte short", WinLoadString, 2, 7, 6, "Tessar"},
    {"room for the zero only", WinLoadString, 2, 1, 0, ""},
    {"no room at all", WinLoadString, 2, 0, 0, nullptr},
    {"negative size", WinLoadString, 2, -5, 0, nullptr},
    {"spaces kept", WinLoadString, 8, 4, 3, " - "},
    {"empty string loads as nothing", WinLoadString, 9, 20, 0, ""},
    {"unknown string", WinLoadString, 3, 20, 0, nullptr},
    {"string id is not a message id", WinLoadString, 16, 20, 0, nullptr},
    {"message fits", WinLoadMessage, 16, 256, 46, "The file exists.  Do you want to overwrite it?"},
    {"message cut", WinLoadMessage, 16, 10, 9, "The file "},
    {"same id, own table", WinLoadMessage, 2, 256, 29, "Failed to create main window."},
    {"unknown message", WinLoadMessage, 1, 256, 0, nullptr},
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class LoadText : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { WinSetResources(&kResources); }
};

TEST_P(LoadText, CopiesAtMostTheBufferLessOneAndAZero) {
  const Case& c = GetParam();
  // Some cases pass 256 as the size although the buffer has 64 bytes, so a text in the tables may
  // have at most 62 characters: its zero and the '#' checked behind it must fit as well.
  char buffer[64];
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(c.load(1, 0, c.id, c.cchMax, buffer), c.length);
  if (c.buffer == nullptr) {
    EXPECT_EQ(buffer[0], '#');
  } else {
    EXPECT_STREQ(buffer, c.buffer);
    EXPECT_EQ(buffer[std::strlen(c.buffer) + 1], '#') << "wrote past the text's zero";
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, LoadText, ::testing::ValuesIn(kCases), [](const auto& param) {
  std::string name = param.param.name;
  // GoogleTest accepts only letters, digits and underscores in these names, so "no room at all"
  // becomes "no_room_at_all". Two cases must not end up with the same name.
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

TEST(LoadTextWithoutTables, NothingLoadsFromAMissingSetOrANullBuffer) {
  char buffer[16] = "untouched";
  // This check has to come before the set is installed below.
  EXPECT_EQ(WinLoadString(1, 0, 2, 16, buffer), 0) << "no resources installed";
  WinSetResources(&kResources);
  // The id is now known, so the null buffer is the only reason left for a 0.
  EXPECT_EQ(WinLoadString(1, 0, 2, 16, nullptr), 0);
  EXPECT_EQ(WinLoadMessage(1, 0, 16, 16, nullptr), 0);
  EXPECT_STREQ(buffer, "untouched");
}

}  // namespace
