// The user profile through its three calls: values, sizes, removal and bad requests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "support/prf_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Drives the write, size and data calls directly and through the fixture's Write and Read, and
// compares what comes back byte for byte. Pattern supplies values that can be worked out again
// from a size and a seed, so the tests need no stored copy to compare with. The profile file is
// the state that the calls, threads and processes here share, and later tests check that changes
// by one are seen by another and that no key is lost.
TEST_F(ProfileTest, ValuesRoundTripByteForByte) {
  struct Case {
    const char* app;
    const char* key;
    std::size_t size;
  };
  const Case cases[] = {
      {"TESSARY", "Version", 4},
      {"TESSARY", "Profile", 492},
      {"TESSARY", "DriverData", 10000},
      {"TESSARY", "Empty", 0},
      // Names with the characters the file form escapes, and bytes beyond ASCII.
      {"Other app", "key = [x]; #100%", 3},
      {"\x01\xE9\xFF", "\t\r", 1},
  };
  // Storing the whole list before reading any of it also shows that later writes leave earlier
  // values alone. The index is the seed, so the values differ: Version starts with byte 0, Profile
  // with byte 1.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(
        Write(cases[i].app, cases[i].key, Pattern(cases[i].size, static_cast<unsigned>(i))));
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].key);
    // The start value matches no case, so a call that succeeds without setting the size is
    // noticed, even for the empty value.
    ULONG size = 12345;
    ASSERT_TRUE(PrfQueryProfileSize(HINI_USERPROFILE, cases[i].app, cases[i].key, &size));
    EXPECT_EQ(size, cases[i].size);
    EXPECT_EQ(Read(cases[i].app, cases[i].key), Pattern(cases[i].size, static_cast<unsigned>(i)));
  }
}

TEST_F(ProfileTest, WriteReplacesTheValue) {
  ASSERT_TRUE(Write("TESSARY", "Profile", Pattern(10000)));
  // The new value is far shorter than the old one. Read returns the stored length, so any tail
  // left from the 10,000 bytes would break the comparison.
  ASSERT_TRUE(Write("TESSARY", "Profile", Pattern(4, 9)));
  EXPECT_EQ(Read("TESSARY", "Profile"), Pattern(4, 9));
}

TEST_F(ProfileTest, ReadDeliversAtMostTheBufferSize) {
  const Bytes value = Pattern(492, 1);
  ASSERT_TRUE(Write("TESSARY", "Profile", value));

  // The fill byte marks what the call did not touch: with 492 bytes delivered, index 492 is the
  // first that must still hold it.
  Bytes buffer(600, 0xAA);
  ULONG size = 600;
  EXPECT_TRUE(PrfQueryProfileData(HINI_USERPROFILE, "TESSARY", "Profile", buffer.data(), &size));
  EXPECT_EQ(size, 492u);
  EXPECT_TRUE(std::equal(value.begin(), value.end(), buffer.begin()));
  EXPECT_EQ(buffer[492], 0xAA);

  // A short buffer gets the value's beginning, but the value was not read whole.
  std::fill(buffer.begin(), buffer.end(), 0xAA);
  // One byte less than the value needs. The size goes in as the room available and comes back as
  // the bytes delivered, so it stays 491 although the call fails.
  size = 491;
  EXPECT_FALSE(PrfQueryProfileData(HINI_USERPROFILE, "TESSARY", "Profile", buffer.data(), &size));
  EXPECT_EQ(size, 491u);
  EXPECT_TRUE(std::equal(value.begin(), value.begin() + 491, buffer.begin()));
  // The value's last byte is (491 * 7 + 1) % 256 = 110, not the fill byte 0xAA, so writing it past
  // the stated room would show here.
  EXPECT_EQ(buffer[491], 0xAA);
}

TEST_F(ProfileTest, MissingKeysAndApplicationsDeliverNothing) {
  ASSERT_TRUE(Write("TESSARY", "Version", Pattern(4)));
  // The first pair lacks the key in an application that exists, the second lacks the application
  // itself.
  const std::pair<const char*, const char*> missing[] = {{"TESSARY", "Profile"},
                                                         {"OTHER", "Version"}};
  for (const auto& [app, key] : missing) {
    SCOPED_TRACE(std::string(app) + "/" + key);
    Bytes buffer(8);
    ULONG size = 8;
    EXPECT_FALSE(PrfQueryProfileData(HINI_USERPROFILE, app, key, buffer.data(), &size));
    // The size went in as 8 and must come back as 0, so a caller that looks only at the size does
    // not take the buffer for data.
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(PrfQueryProfileSize(HINI_USERPROFILE, app, key, &size));
  }
  // Nothing stored at all: no file yet.
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "TESSARY", nullptr, nullptr, 0));
  EXPECT_FALSE(Read("TESSARY", "Version"));
}

TEST_F(ProfileTest, RemovingAnApplicationRemovesEveryKeyAndNothingElse) {
  ASSERT_TRUE(Write("TESSARY", "Version", Pattern(4)));
  ASSERT_TRUE(Write("TESSARY", "Profile", Pattern(492)));
  ASSERT_TRUE(Write("TESSARY", "DriverData", Pattern(44)));
  // The same key name under another application shows that removal goes by application and not by
  // key.
  ASSERT_TRUE(Write("OTHER", "Version", Pattern(4, 3)));

  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "TESSARY", nullptr, nullptr, 0));
  for (const char* key : {"Version", "Profile", "DriverData"})
    EXPECT_FALSE(Read("TESSARY", key));
  EXPECT_EQ(Read("OTHER", "Version"), Pattern(4, 3));
  // The heading must go too, not stay behind with no keys under it.
  EXPECT_THAT(FileText(), testing::Not(testing::HasSubstr("[TESSARY]")));

  // Removing it again, or removing what was never there, succeeds.
  EXPECT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "TESSARY", nullptr, nullptr, 0));
  // Here the application exists and only the key does not, which also counts as success.
  EXPECT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "OTHER", "Nothing", nullptr, 0));
}

TEST_F(ProfileTest, NullDataRemovesOneKey) {
  ASSERT_TRUE(Write("TESSARY", "Version", Pattern(4)));
  ASSERT_TRUE(Write("TESSARY", "Profile", Pattern(492)));
  // The call is made directly because the fixture's Write replaces null data with a real address,
  // which would store an empty value instead of removing the key.
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "TESSARY", "Profile", nullptr, 0));
  EXPECT_FALSE(Read("TESSARY", "Profile"));
  EXPECT_EQ(Read("TESSARY", "Version"), Pattern(4));
}

TEST_F(ProfileTest, BadRequestsFailAndChangeNothing) {
  ASSERT_TRUE(Write("TESSARY", "Version", Pattern(4)));
  // The file's text is compared as a whole at the end, so even a change that Read would not show
  // is caught.
  const std::string before = FileText();
  const unsigned char data[4] = {1, 2, 3, 4};
  ULONG size = 4;
  // A missing key with data is no removal of the application.
  EXPECT_FALSE(PrfWriteProfileData(HINI_USERPROFILE, "TESSARY", nullptr, data, 4));
  // Null data with a length of 4 contradicts itself, so it must not pass for the removal request,
  // which has length 0.
  EXPECT_FALSE(PrfWriteProfileData(HINI_USERPROFILE, "TESSARY", nullptr, nullptr, 4));
  EXPECT_FALSE(PrfWriteProfileData(HINI_USERPROFILE, nullptr, "Version", data, 4));
  EXPECT_FALSE(PrfWriteProfileData(HINI_SYSTEMPROFILE, "TESSARY", "Version", data, 4));
  unsigned char buffer[4];
  EXPECT_FALSE(PrfQueryProfileData(HINI_SYSTEMPROFILE, "TESSARY", "Version", buffer, &size));
  EXPECT_FALSE(PrfQueryProfileData(HINI_USERPROFILE, nullptr, "Version", buffer, &size));
  // The failed calls above may have changed the size. Setting it again leaves the null buffer as
  // the one thing wrong with the next request.
  size = 4;
  EXPECT_FALSE(PrfQueryProfileData(HINI_USERPROFILE, "TESSARY", "Version", nullptr, &size));
  EXPECT_FALSE(PrfQueryProfileData(HINI_USERPROFILE, "TESSARY", "Version", buffer, nullptr));
  EXPECT_FALSE(PrfQueryProfileSize(HINI_USERPROFILE, "TESSARY", nullptr, &size));
  EXPECT_FALSE(PrfQueryProfileSize(HINI_USERPROFILE, "TESSARY", "Version", nullptr));
  EXPECT_EQ(FileText(), before);
}

TEST_F(ProfileTest, AnotherProcessSeesTheWrites) {
  ASSERT_TRUE(Write("TESSARY", "Version", Pattern(4)));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child reports through its exit status because failed expectations recorded in its copy of
  // the test would not reach the parent. It ends with _exit, so it runs neither the rest of the
  // test nor the destructors of the inherited fixture.
  if (child == 0) {
    // The child reads the parent's value and answers with one of its own.
    const bool seen = Read("TESSARY", "Version") == Pattern(4);
    const bool written = Write("TESSARY", "Profile", Pattern(492, 5)) != FALSE;
    ::_exit(seen && written ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child ended by a signal has no exit status, so this is settled before the status is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The parent has already used the profile, so a copy it kept in memory from before the fork
  // would miss this key.
  EXPECT_EQ(Read("TESSARY", "Profile"), Pattern(492, 5));
  EXPECT_EQ(Read("TESSARY", "Version"), Pattern(4));
}

// The threads add 100 different keys to one file. A write that read the file, added its key and
// put the file back without keeping the others out would drop keys stored in between.
TEST_F(ProfileTest, ConcurrentWritersLoseNoKey) {
  constexpr int kThreads = 4;
  constexpr int kKeysEach = 25;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value, since the loop changes its variable while the
    // threads run.
    threads.emplace_back([t] {
      for (int k = 0; k < kKeysEach; ++k) {
        const std::string key = "k" + std::to_string(t) + "-" + std::to_string(k);
        EXPECT_TRUE(Write("TESSARY", key.c_str(), Pattern(16, static_cast<unsigned>(t + k))));
      }
    });
  }
  // The checks start after the last writer has ended, so a missing key is lost and not merely
  // late.
  for (auto& thread : threads)
    thread.join();
  for (int t = 0; t < kThreads; ++t) {
    for (int k = 0; k < kKeysEach; ++k) {
      const std::string key = "k" + std::to_string(t) + "-" + std::to_string(k);
      // Key and value are both rebuilt from the two loop numbers: thread 2's key 5 is k2-5 with
      // seed 7.
      EXPECT_EQ(Read("TESSARY", key.c_str()), Pattern(16, static_cast<unsigned>(t + k))) << key;
    }
  }
}

}  // namespace
