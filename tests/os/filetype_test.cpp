// The file dialogs' type filter: which files hold the type in their .TYPE attribute.

#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/os/filetype.h"
#include "tests/support/scratchdir.h"

namespace {

// The attribute's bytes as stored: type word, length word (both little-endian), the text.
std::string AsciiValue(const std::string& text, unsigned type = 0xFFFD) {
  std::string value;
  value += static_cast<char>(type & 0xFF);
  value += static_cast<char>(type >> 8);
  value += static_cast<char>(text.size() & 0xFF);
  value += static_cast<char>(text.size() >> 8);
  return value + text;
}

TEST(FileType, OnlyAnAsciiTypeAttributeHoldingExactlyTheTypeMatches) {
  tessary::testing::ScratchDir dir;
  if (!dir.HasUserAttributes()) GTEST_SKIP() << "no user extended attributes here";
  const std::string type = "Olvane Tessary Data";
  const struct {
    const char* name;
    std::string value;  // empty: no attribute
    bool matches;
  } cases[] = {
      {"deck", AsciiValue(type), true},
      {"other type", AsciiValue("Plain Text"), false},
      {"longer type", AsciiValue(type + " 2"), false},
      {"shorter type", AsciiValue("Olvane Tessary"), false},
      {"other case", AsciiValue("olvane tessary data"), false},
      {"binary value", AsciiValue(type, 0xFFFE), false},
      {"trailing bytes", AsciiValue(type) + "!!", false},
      {"no attribute", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Path(c.name);
    std::ofstream(path) << "x";
    if (!c.value.empty()) {
      ASSERT_EQ(::setxattr(path.c_str(), "user..TYPE", c.value.data(), c.value.size(), 0), 0);
    }
    EXPECT_EQ(os::PathHasType(path, type), c.matches);
  }
  EXPECT_FALSE(os::PathHasType(dir.Path("missing"), type));
}

// A file that lost its attribute matches when the type's content test knows it, for that type only.
TEST(FileType, TheTypesContentTestKnowsAFileWithoutItsAttribute) {
  tessary::testing::ScratchDir dir;
  const std::string known = dir.Path("known");
  const std::string other = dir.Path("other");
  std::ofstream(known) << "deck";
  std::ofstream(other) << "text";
  os::SetTypeContentTest("Deck",
                         [](const char* path) { return std::string(path).ends_with("known"); });
  EXPECT_TRUE(os::PathHasType(known, "Deck"));
  EXPECT_FALSE(os::PathHasType(other, "Deck"));
  EXPECT_FALSE(os::PathHasType(known, "Plain Text"));
  os::SetTypeContentTest("Deck", nullptr);
  EXPECT_FALSE(os::PathHasType(known, "Deck"));
}

}  // namespace
