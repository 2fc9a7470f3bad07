// The user profile's file: where it lives, its protection, its readable form, damaged files and
// atomic replacement.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/prf_fixture.h"

namespace {

// Exercises the profile's file on disk from two sides: some tests store values through the profile
// calls and then look at the file's text, mode or place, others plant a text with WriteFileText
// and see what Read makes of it. Each test starts in its own configuration folder, which the
// fixture names in the environment. Some tests change that environment and expect the next call to
// follow it. Read yields an empty optional for a value it cannot get, so a missing key and a
// stored empty value stay distinct.
mode_t ModeOf(const std::filesystem::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

TEST_F(ProfileTest, FileIsPrivateAndReadable) {
  // These are the bytes of 1000 (0x3E8), low byte first. The file shows them in memory order as
  // e8030000, not as the number 000003e8.
  const unsigned char version[4] = {0xE8, 0x03, 0x00, 0x00};
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "TESSARY", "Version", version, 4));
  // The fixture only names the configuration folder, so the tessary folder below it is made by the
  // write, which must give it the private mode itself.
  EXPECT_EQ(ModeOf(ProfileFile().parent_path()), 0700u);
  EXPECT_EQ(ModeOf(ProfileFile()), 0600u);
  EXPECT_THAT(FileText(), testing::HasSubstr("\n[TESSARY]\nVersion = e8030000\n"));
}

TEST_F(ProfileTest, WithoutConfigHomeTheProfileIsUnderHome) {
  // HOME points into the scratch folder so that the fallback does not touch the real user's
  // profile.
  const std::filesystem::path home = root_ / "home";
  std::filesystem::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  // Unset, empty and relative settings are all ignored.
  for (const char* config : {static_cast<const char*>(nullptr), "", "relative/config"}) {
    SCOPED_TRACE(config == nullptr ? "unset" : config);
    if (config == nullptr) {
      ::unsetenv("XDG_CONFIG_HOME");
    } else {
      ::setenv("XDG_CONFIG_HOME", config, 1);
    }
    ASSERT_TRUE(Write("TESSARY", "Version", Pattern(4)));
    EXPECT_TRUE(std::filesystem::exists(home / ".config" / "tessary" / "profile.ini"));
    // A null key with null data and no length removes the application, so the next setting starts
    // without this round's value.
    ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "TESSARY", nullptr, nullptr, 0));
  }
}

TEST_F(ProfileTest, ProfileBehindALinkIsWrittenWhereTheLinkPoints) {
  const std::filesystem::path kept = root_ / "dotfiles" / "profile.ini";
  std::filesystem::create_directories(kept.parent_path());
  std::filesystem::create_directories(ProfileFile().parent_path());
  // The link dangles here: the target's folder exists but the target does not, so the write has to
  // create it.
  std::filesystem::create_symlink(kept, ProfileFile());
  ASSERT_TRUE(Write("TESSARY", "Version", Pattern(4)));
  // Renaming a new file over the link's own name would turn the link into a plain file. is_symlink
  // looks at the link itself, while is_regular_file on the target shows where the bytes went.
  EXPECT_TRUE(std::filesystem::is_symlink(ProfileFile()));
  EXPECT_TRUE(std::filesystem::is_regular_file(kept));
  EXPECT_EQ(Read("TESSARY", "Version"), Pattern(4));
}

TEST_F(ProfileTest, AnUnwritableFolderFailsTheWrite) {
  // A plain file where a folder is needed cannot be worked round, not even by root.
  std::ofstream(root_ / "plain") << "x";
  ::setenv("XDG_CONFIG_HOME", (root_ / "plain" / "config").c_str(), 1);
  EXPECT_FALSE(Write("TESSARY", "Version", Pattern(4)));
  // The failed write must not leave its value readable either, for instance from a copy held in
  // memory.
  EXPECT_FALSE(Read("TESSARY", "Version"));
}

TEST_F(ProfileTest, DamagedFileReadsAsEmptyAndIsReplacedAtTheNextWrite) {
  const std::string magic = "; Tessary user profile, version 1\n";
  // Several of these contain a well-formed Version line, yet one fault spoils the whole file. The
  // binary text is given its length of 4 because a plain C string would end at its leading NUL.
  const std::pair<const char*, std::string> damaged[] = {
      {"not a profile", "hello\n"},
      {"no first line", "[TESSARY]\nVersion = e8030000\n"},
      {"cut short", magic + "[TESSARY]\nVersion = e8030"},
      {"odd hex digits", magic + "[TESSARY]\nVersion = e803000\n"},
      {"not hex", magic + "[TESSARY]\nVersion = e80300zz\n"},
      {"key outside an application", magic + "Version = e8030000\n"},
      {"line without a value", magic + "[TESSARY]\nVersion\n"},
      {"bad escape", magic + "[TESSARY]\nVer%zzsion = 00\n"},
      {"unescaped space in a name", magic + "[TESS ARY]\nVersion = 00\n"},
      {"unclosed application", magic + "[TESSARY\nVersion = 00\n"},
      {"binary", std::string("\0\x01\x02\n", 4)},
  };
  for (const auto& [what, text] : damaged) {
    SCOPED_TRACE(what);
    WriteFileText(text);
    EXPECT_FALSE(Read("TESSARY", "Version"));
    ASSERT_TRUE(Write("TESSARY", "Profile", Pattern(8)));
    EXPECT_THAT(FileText(), testing::StartsWith(magic));
    // Version is still missing after the next write, so nothing from the damaged text was carried
    // over into the new file.
    EXPECT_FALSE(Read("TESSARY", "Version"));
    EXPECT_EQ(Read("TESSARY", "Profile"), Pattern(8));
  }
}

TEST_F(ProfileTest, HandWrittenFileIsRead) {
  // Comments, blank lines, upper-case digits, an application given twice and escapes.
  WriteFileText(
      "; Tessary user profile, version 1\n"
      "; kept by hand\n"
      "\n"
      "[TESSARY]\n"
      "Version=E8030000\n"
      "[Other%20app]\n"
      "a%3db =  \n"
      "[TESSARY]\n"
      "Profile = 00ff\n");
  // The two TESSARY blocks count as one application: Version comes from the first, Profile from
  // the second. In names %20 stands for a space and %3d for an equals sign, so a%3db is the key
  // a=b, and its blank value is a present value of no bytes.
  EXPECT_EQ(Read("TESSARY", "Version"), (std::vector<unsigned char>{0xE8, 0x03, 0, 0}));
  EXPECT_EQ(Read("TESSARY", "Profile"), (std::vector<unsigned char>{0x00, 0xFF}));
  EXPECT_EQ(Read("Other app", "a=b"), std::vector<unsigned char>{});
}

TEST_F(ProfileTest, LinesEndingInCrLfAreRead) {
  WriteFileText(
      "; Tessary user profile, version 1\r\n"
      "[TESSARY]\r\n"
      "Version = e8030000\r\n"
      "\r\n"
      "Profile = 00ff\r\n");
  // A carriage return left on the line would spoil both the match of the first line and the hex
  // digits, so it has to go with the line end.
  EXPECT_EQ(Read("TESSARY", "Version"), (std::vector<unsigned char>{0xE8, 0x03, 0, 0}));
  EXPECT_EQ(Read("TESSARY", "Profile"), (std::vector<unsigned char>{0x00, 0xFF}));
}

// A profile larger than any the program writes is damaged as a whole: none of it is used, and
// the next write starts afresh.
TEST_F(ProfileTest, AnOversizedFileReadsAsEmpty) {
  const std::string head = "; Tessary user profile, version 1\n[TESSARY]\nVersion = e8030000\n";
  // 71,680 zeros are an even number of hex digits and would decode to 35,840 bytes, so the line is
  // well formed and only its size is wrong.
  const std::string filler = "DriverData = " + std::string(70 * 1024, '0') + "\n";
  // With the head first, Version lies well before the excess and must still not be delivered.
  for (const std::string& text : {head + filler, filler + head}) {
    WriteFileText(text);
    EXPECT_FALSE(Read("TESSARY", "Version"));
    EXPECT_FALSE(Read("TESSARY", "DriverData"));
    ASSERT_TRUE(Write("TESSARY", "Profile", Pattern(8)));
    // Eight bytes take 16 digits, so a file this small shows that the filler is gone.
    EXPECT_LT(FileText().size(), 1024u);
    EXPECT_EQ(Read("TESSARY", "Profile"), Pattern(8));
  }
}

TEST_F(ProfileTest, AWriteThatWouldOutgrowTheProfileFailsAndKeepsIt) {
  ASSERT_TRUE(Write("TESSARY", "Profile", Pattern(492)));
  // Each byte takes two digits: 40 KiB becomes 81,920 characters, more than the oversized file
  // above, while the 16 KiB value below becomes 32,768 and fits.
  EXPECT_FALSE(Write("TESSARY", "DriverData", Pattern(40 * 1024)));
  EXPECT_FALSE(Read("TESSARY", "DriverData"));
  EXPECT_EQ(Read("TESSARY", "Profile"), Pattern(492));
  EXPECT_TRUE(Write("TESSARY", "DriverData", Pattern(16 * 1024)));
}

TEST_F(ProfileTest, LeftoverTemporaryFilesAreIgnored) {
  ASSERT_TRUE(Write("TESSARY", "Profile", Pattern(492)));
  // The stray file sits beside the profile, as an interrupted write could leave it. Neither
  // reading nor the next write may take it for the profile.
  std::ofstream(ProfileFile().parent_path() / ".profile.ini.AbC123") << "half a profi";
  EXPECT_EQ(Read("TESSARY", "Profile"), Pattern(492));
  ASSERT_TRUE(Write("TESSARY", "Version", Pattern(4)));
  EXPECT_EQ(Read("TESSARY", "Profile"), Pattern(492));
}

// A writer killed at any moment leaves the old value or the new one, whole.
TEST_F(ProfileTest, KilledWriterLeavesAWholeValue) {
  // Both values have the same length, so a mix of the two can be told only by its bytes, which are
  // all A or all B in a whole value.
  const std::vector<unsigned char> a(10000, 'A');
  const std::vector<unsigned char> b(10000, 'B');
  ASSERT_TRUE(Write("TESSARY", "DriverData", a));
  for (int round = 0; round < 10; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The loop has no end, so the child leaves it only by being killed and does not run on into
      // the parent's checks.
      for (bool flip = false;; flip = !flip)
        Write("TESSARY", "DriverData", flip ? a : b);
    }
    // The delay grows from 5 to 32 milliseconds over the ten rounds, so that the kill lands at
    // different points of a write.
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + round * 3));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    // Waiting for the child ensures that it has ended before the value is read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const auto value = Read("TESSARY", "DriverData");
    // A torn file would read as empty, so a missing value is as much a failure as a mixed one.
    ASSERT_TRUE(value) << "round " << round;
    EXPECT_TRUE(*value == a || *value == b) << "round " << round;
  }
}

}  // namespace
