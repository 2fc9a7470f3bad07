/*
 * Checks, down to single bytes, how the card table in cardTable is saved to disk and loaded back.
 * Expected files are built by offset as images, which are put into cardTable or into a scratch
 * folder; then WriteCardFile or ReadCardFile runs and the raw bytes are compared. cardTable
 * belongs to the whole process, so its contents carry over from one test to the next unless a test
 * sets them. Later tests make a write fail or kill a child process in the middle of a save, to
 * show that the old file survives. The last one asks whether a file's content is that of a card
 * file at all.
 */
#include "cards/cardfile.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/os/faulthook.h"
#include "tests/support/scratchdir.h"

namespace {

using os::WriteFault;
using tessary::testing::ReadFileBytes;
using tessary::testing::ScratchDir;
using tessary::testing::UserAttribute;
using tessary::testing::WriteFileBytes;

// A count of 4 bytes and 20 slots of 520: 4 + 20 * 520 = 10404.
constexpr std::size_t kFileSize = 10404;
constexpr std::size_t kSlotSize = 520;

// A card file laid out by offset, independently of the table's structures.
class DeckImage {
 public:
  // Starting from zeros gives each text its ending NUL, since Slot writes none, and leaves unset
  // slots empty.
  DeckImage() : bytes_(kFileSize, '\0') {}

  // A negative count is stored as its two's complement, so -1 becomes four bytes of 0xFF.
  DeckImage& Count(std::int32_t count) {
    PutLittleEndian(0, static_cast<std::uint32_t>(count));
    return *this;
  }
  // Within a slot the page identifier is at 0, the sort order at 4, the tab text at 8 (21 bytes)
  // and the notes at 29 (491 bytes), which ends at 520. A text of the full 21 or 491 bytes leaves
  // no room for a NUL, which some tests want; a longer one would run into the next field.
  DeckImage& Slot(std::size_t slot, std::uint32_t pageId, std::uint32_t sortOrder,
                  const std::string& tabText, const std::string& notes) {
    const std::size_t at = 4 + kSlotSize * slot;
    PutLittleEndian(at, pageId);
    PutLittleEndian(at + 4, sortOrder);
    bytes_.replace(at + 8, tabText.size(), tabText);
    bytes_.replace(at + 29, notes.size(), notes);
    return *this;
  }
  // Changes the four bytes of one entry and nothing else, so a copy of a finished image can be
  // given another order while its texts stay.
  DeckImage& SortOrder(std::size_t slot, std::uint32_t sortOrder) {
    PutLittleEndian(4 + kSlotSize * slot + 4, sortOrder);
    return *this;
  }
  std::string Prefix(std::size_t size) const { return bytes_.substr(0, size); }
  const std::string& Bytes() const { return bytes_; }

 private:
  // Shifting the value out byte by byte, lowest first, fixes the file's byte order whatever the
  // machine's own: 101 becomes 65 00 00 00 in hex.
  void PutLittleEndian(std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
      bytes_[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  }

  std::string bytes_;
};

// Comparing these bytes with an image holds the structure in memory to the file's exact layout,
// padding and byte order included.
std::string TableBytes() {
  return std::string(reinterpret_cast<const char*>(&cardTable), sizeof cardTable);
}

// Copies as many bytes as the table has, so the string must be at least that long; a whole image
// is. No sorting or checking happens on the way.
void SetTable(const std::string& bytes) {
  std::memcpy(&cardTable, bytes.data(), sizeof cardTable);
}

// Entry i is the slot of the card that comes i-th in order, not the rank of the card in slot i.
// For Brown, adams, Clark it reads 1, 0, 2: slot 1 (adams) first, then slot 0 (Brown), then slot 2
// (Clark).
std::vector<ULONG> SortOrders() {
  std::vector<ULONG> order;
  for (LONG i = 0; i < cardTable.count; ++i)
    order.push_back(cardTable.cards[i].sortOrder);
  return order;
}

// Brown, adams and Clark inserted in that order, with the page identifiers a rebuild gave them.
const DeckImage kThreeCards = DeckImage()
                                  .Count(3)
                                  .Slot(0, 101, 1, "Brown", "12 High St\nLeeds")
                                  .Slot(1, 102, 0, "adams", "")
                                  .Slot(2, 103, 2, "Clark", "Flat 2");

class CardFile : public ::testing::Test {
 protected:
  ScratchDir dir_;
  // Built from dir_, so it has to stay declared after it.
  std::string path_ = dir_.Path("deck.tsy");
};

// The cards go in through AddCard, and nothing here clears the table first, so it must be empty at
// the start.
TEST_F(CardFile, WritesTheTableByteForByte) {
  CardRecord record{};
  std::strcpy(record.tabText, "Brown");
  std::strcpy(record.notes, "12 High St\nLeeds");
  AddCard(record);
  // Without a fresh record the notes of Brown would be saved with adams, and bytes left behind a
  // shorter text would differ from the image's zeros.
  record = CardRecord{};
  std::strcpy(record.tabText, "adams");
  AddCard(record);
  record = CardRecord{};
  std::strcpy(record.tabText, "Clark");
  std::strcpy(record.notes, "Flat 2");
  AddCard(record);
  // The image carries page identifiers 101 to 103, so the table is given the same ones before the
  // bytes are compared.
  for (ULONG i = 0; i < 3; ++i)
    cardTable.cards[i].pageId = 101 + i;

  ASSERT_EQ(WriteCardFile(path_.c_str()), TRUE);
  EXPECT_EQ(ReadFileBytes(path_), kThreeCards.Bytes());
}

TEST_F(CardFile, TagsEveryWrittenFileWithItsType) {
  if (!dir_.HasUserAttributes()) GTEST_SKIP() << "no user extended attributes here";
  ASSERT_EQ(WriteCardFile(path_.c_str()), TRUE);
  // The length 4 is given because the last of these bytes is zero and would otherwise end the
  // string early.
  EXPECT_EQ(UserAttribute(path_, ".TYPE"),
            std::string("\xFD\xFF\x13\x00", 4) + "Olvane Tessary Data");
  // A file written over keeps one tag.
  ASSERT_EQ(WriteCardFile(path_.c_str()), TRUE);
  EXPECT_EQ(UserAttribute(path_, ".TYPE"),
            std::string("\xFD\xFF\x13\x00", 4) + "Olvane Tessary Data");
}

TEST_F(CardFile, ReadKeepsTheStoredSortOrderWithoutComparingTexts) {
  // Stored order Clark, Brown, adams: not the texts' order, and still taken as it stands.
  WriteFileBytes(path_, DeckImage(kThreeCards).SortOrder(0, 2).SortOrder(2, 1).Bytes());
  ULONG bytesRead = 0;
  ASSERT_EQ(ReadCardFile(path_.c_str(), &bytesRead), TRUE);
  EXPECT_EQ(bytesRead, kFileSize);
  EXPECT_EQ(SortOrders(), (std::vector<ULONG>{2, 0, 1}));
  EXPECT_EQ(std::string(cardTable.cards[0].notes), "12 High St\nLeeds");
}

TEST_F(CardFile, WrittenDeckReadsBackUnchanged) {
  SetTable(kThreeCards.Bytes());
  ASSERT_EQ(WriteCardFile(path_.c_str()), TRUE);
  cardTable = CardTable{};
  ASSERT_EQ(ReadCardFile(path_.c_str(), nullptr), TRUE);
  EXPECT_EQ(TableBytes(), kThreeCards.Bytes());
}

// The save replaces the first 10404 bytes and carries over the other 1596.
TEST_F(CardFile, WritingOverALongerFileKeepsItsTail) {
  WriteFileBytes(path_, std::string(12000, 'x'));
  SetTable(kThreeCards.Bytes());
  ASSERT_EQ(WriteCardFile(path_.c_str()), TRUE);
  const std::string after = ReadFileBytes(path_);
  ASSERT_EQ(after.size(), 12000u);
  EXPECT_EQ(after.substr(0, kFileSize), kThreeCards.Bytes());
  EXPECT_EQ(after.substr(kFileSize), std::string(12000 - kFileSize, 'x'));
}

TEST_F(CardFile, ShortFilesOverlayOnlyTheBytesTheyHold) {
  const DeckImage oneCard = DeckImage().Count(1).Slot(0, 0, 0, "Zed", "z");
  const DeckImage twoCards = DeckImage().Count(2).Slot(0, 0, 0, "Zed", "z");
  struct Case {
    const char* name;
    std::string file;
    BOOL result;
    std::vector<ULONG> sortOrder;
  };
  // The count 2 case holds 524 bytes, the count and slot 0 (4 + 520). Entries 0 and 0 name slot 0
  // twice, so the order is rebuilt as 1, 0: adams, then Zed. The rebuild changes an entry inside
  // the overlaid part and leaves slot 1's at 0, so the check on the remaining bytes still holds.
  const Case cases[] = {
      {"empty file", "", TRUE, {1, 0, 2}},
      {"count and slot 0", oneCard.Prefix(524), TRUE, {0}},
      // Slot 1 keeps 'adams' and its sortOrder 0, which clashes with slot 0's: rebuilt.
      {"count 2 over an old slot 1", twoCards.Prefix(524), TRUE, {1, 0}},
      {"a longer file gives its first 10404 bytes",
       kThreeCards.Bytes() + "trailing",
       TRUE,
       {1, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTable(kThreeCards.Bytes());
    const std::string before = TableBytes();
    WriteFileBytes(path_, c.file);
    // A value no case expects, so a read that never sets it is noticed, even for the empty file,
    // where 0 is due.
    ULONG bytesRead = 99;
    ASSERT_EQ(ReadCardFile(path_.c_str(), &bytesRead), c.result);
    EXPECT_EQ(bytesRead, std::min(c.file.size(), kFileSize));
    const std::size_t overlaid = std::min(c.file.size(), kFileSize);
    const std::string after = TableBytes();
    EXPECT_EQ(after.substr(overlaid, kFileSize - overlaid), before.substr(overlaid))
        << "bytes past the file's end changed";
    EXPECT_EQ(SortOrders(), c.sortOrder);
  }
}

TEST_F(CardFile, FileWithACountOutsideTheTableIsRefused) {
  // These lie just outside the accepted range of 0 to 20 and at both ends of the signed type. A
  // refused file must leave the table as it was.
  for (const std::int32_t count : {-1, 21, 0x7FFFFFFF, INT32_MIN}) {
    SCOPED_TRACE(count);
    SetTable(kThreeCards.Bytes());
    WriteFileBytes(path_, DeckImage().Count(count).Bytes());
    ULONG bytesRead = 99;
    EXPECT_EQ(ReadCardFile(path_.c_str(), &bytesRead), FALSE);
    EXPECT_EQ(TableBytes(), kThreeCards.Bytes());
  }
}

TEST_F(CardFile, FullFileOfTwentyCardsIsTaken) {
  DeckImage full;
  full.Count(20);
  for (std::uint32_t i = 0; i < 20; ++i) {
    // The texts run from t in slot 0 down to a in slot 19, so the entries 19 to 0 are their true
    // order and no rebuild is due.
    full.Slot(i, 0, 19 - i, std::string(1, static_cast<char>('t' - i)), "");
  }
  WriteFileBytes(path_, full.Bytes());
  ASSERT_EQ(ReadCardFile(path_.c_str(), nullptr), TRUE);
  EXPECT_EQ(TableBytes(), full.Bytes());
}

TEST_F(CardFile, BrokenSortOrdersAreRebuiltStably) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> stored;
  };
  // With three cards the entries must be 0, 1 and 2, once each. The texts x and X compare as
  // equal, so a rebuild keeps them in slot order after a: slots 2, 0, 1.
  const Case cases[] = {
      {"entry beyond the count", {0, 7, 1}},
      {"entry repeated", {0, 0, 1}},
      {"huge entry", {0xFFFFFFFFu, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeckImage image;
    image.Count(3).Slot(0, 0, 0, "x", "").Slot(1, 0, 0, "X", "").Slot(2, 0, 0, "a", "");
    for (std::size_t i = 0; i < 3; ++i)
      image.SortOrder(i, c.stored[i]);
    WriteFileBytes(path_, image.Bytes());
    ASSERT_EQ(ReadCardFile(path_.c_str(), nullptr), TRUE);
    EXPECT_EQ(SortOrders(), (std::vector<ULONG>{2, 0, 1}));
  }
}

TEST_F(CardFile, TextsWithoutTheirNulAreCutInsideTheirFields) {
  // The 21 T's fill the tab field, so without a cut the text would run on into the notes, and the
  // 491 n's into slot 1. The last byte of each field is given up for the NUL, leaving 20 and 490
  // characters.
  DeckImage image;
  image.Count(2)
      .Slot(0, 0, 1, std::string(21, 'T'), std::string(491, 'n'))
      .Slot(1, 0, 0, "Abel", "fine");
  WriteFileBytes(path_, image.Bytes());
  ASSERT_EQ(ReadCardFile(path_.c_str(), nullptr), TRUE);
  EXPECT_EQ(std::string(cardTable.cards[0].tabText), std::string(20, 'T'));
  EXPECT_EQ(std::string(cardTable.cards[0].notes), std::string(490, 'n'));
  EXPECT_EQ(std::string(cardTable.cards[1].tabText), "Abel");
  EXPECT_EQ(SortOrders(), (std::vector<ULONG>{1, 0}));
}

TEST_F(CardFile, NamesAreTheFileSystemsBytes) {
  const std::string name = "\x90mile \xFF.tsy";  // not UTF-8
  SetTable(kThreeCards.Bytes());
  ASSERT_EQ(WriteCardFile(dir_.Path(name).c_str()), TRUE);
  EXPECT_EQ(dir_.Entries(), std::set<std::string>{name});
  cardTable = CardTable{};
  ASSERT_EQ(ReadCardFile(dir_.Path(name).c_str(), nullptr), TRUE);
  EXPECT_EQ(TableBytes(), kThreeCards.Bytes());
}

TEST_F(CardFile, ReadFailsWhenTheFileCannotBeOpened) {
  std::filesystem::create_directory(dir_.Path("folder"));
  for (const std::string& path : {dir_.Path("missing"), dir_.Path("folder")}) {
    SCOPED_TRACE(path);
    SetTable(kThreeCards.Bytes());
    EXPECT_EQ(ReadCardFile(path.c_str(), nullptr), FALSE);
    EXPECT_EQ(TableBytes(), kThreeCards.Bytes());
  }
}

TEST_F(CardFile, WriteFailsWhenTheFileCannotBeCreated) {
  std::filesystem::create_directory(dir_.Path("folder"));
  EXPECT_EQ(WriteCardFile(dir_.Path("missing/deck").c_str()), FALSE);
  EXPECT_EQ(WriteCardFile(dir_.Path("folder").c_str()), FALSE);
  // A failed save must not leave a partial file behind.
  EXPECT_EQ(dir_.Entries(), std::set<std::string>{"folder"});
}

TEST_F(CardFile, FailedWriteIsReportedAndTheOldFileKept) {
  for (const WriteFault fault : {WriteFault::kFail, WriteFault::kShort}) {
    SCOPED_TRACE(fault == WriteFault::kFail ? "failed" : "short");
    WriteFileBytes(path_, kThreeCards.Bytes());
    // The table now differs from the file, so a save that got through in spite of the fault would
    // show.
    cardTable = CardTable{};
    os::InjectWriteFaults(1, fault);
    EXPECT_EQ(WriteCardFile(path_.c_str()), FALSE);
    EXPECT_EQ(ReadFileBytes(path_), kThreeCards.Bytes());
    EXPECT_EQ(dir_.Entries(), std::set<std::string>{"deck.tsy"});
    if (dir_.HasUserAttributes()) {
      EXPECT_EQ(UserAttribute(path_, ".TYPE"), std::nullopt) << "a failed save tagged the file";
    }
  }
  // No fault is set up again here: each was used up by its own save, and the next one must
  // succeed.
  EXPECT_EQ(WriteCardFile(path_.c_str()), TRUE);
  EXPECT_EQ(ReadFileBytes(path_), TableBytes());
}

// The save in the child stops here, flushed and not yet in place, until it is killed.
int stopPipe = -1;
// The byte tells the parent that the save has got this far. The loop is needed because pause
// returns after a handled signal, and returning from here would let the replace go ahead.
void StopBeforeReplace() {
  const char mark = 's';
  if (::write(stopPipe, &mark, 1) != 1) ::_exit(3);
  for (;;)
    ::pause();
}

class CrashDuringSave : public CardFile, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override { os::ForceNamedReplacementFiles(GetParam()); }
  // The setting outlives the test object, so it is put back for the tests that follow.
  void TearDown() override { os::ForceNamedReplacementFiles(false); }
};

INSTANTIATE_TEST_SUITE_P(FileKinds, CrashDuringSave, ::testing::Values(false, true),
                         [](const auto& kind) { return kind.param ? "Named" : "Unnamed"; });

TEST_P(CrashDuringSave, LeavesTheOldFileWholeAndNothingThatTripsTheNextSave) {
  WriteFileBytes(path_, kThreeCards.Bytes());
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child has its own copy of memory, so the hook and the new table set here do not reach the
  // parent.
  if (child == 0) {
    ::close(fds[0]);
    stopPipe = fds[1];
    os::SetBeforeReplaceHook(&StopBeforeReplace);
    cardTable = CardTable{};
    cardTable.count = 1;
    std::strcpy(cardTable.cards[0].tabText, "New");
    WriteCardFile(path_.c_str());
    ::_exit(2);
  }
  ::close(fds[1]);
  char mark = 0;
  // Waits until the child is in the hook. If the child ends early, the read gives 0 instead of
  // blocking, because the parent has closed its own writing end.
  const ssize_t got = ::read(fds[0], &mark, 1);
  ::close(fds[0]);
  EXPECT_EQ(got, 1) << "the save ended before it reached its replace";
  EXPECT_EQ(ReadFileBytes(path_), kThreeCards.Bytes()) << "changed before the replace";
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Shows that the child died by the signal and did not leave through one of its own exits, 2 or
  // 3.
  ASSERT_TRUE(WIFSIGNALED(status));

  EXPECT_EQ(ReadFileBytes(path_), kThreeCards.Bytes());
  // A named copy stays behind, hidden, until the next save of the deck.
  EXPECT_EQ(dir_.Entries().size(), GetParam() ? 2u : 1u);

  SetTable(kThreeCards.Bytes());
  // One changed byte makes the new deck differ from the old file, so the comparison below proves
  // that this save took effect.
  cardTable.cards[1].notes[0] = 'A';
  ASSERT_EQ(WriteCardFile(path_.c_str()), TRUE);
  EXPECT_EQ(ReadFileBytes(path_), TableBytes());
  EXPECT_EQ(dir_.Entries(), std::set<std::string>{"deck.tsy"}) << "a stale copy was kept";
}

}  // namespace

namespace {

// A copy that lost its type attribute is still known as a card file by its contents alone.
TEST_F(CardFile, ACardFileIsKnownByItsSizeCountAndTexts) {
  const std::string unterminatedTab =
      DeckImage().Count(1).Slot(0, 1, 0, std::string(21, 'x'), "").Bytes();
  const std::string unterminatedNotes =
      DeckImage().Count(1).Slot(0, 1, 0, "Tab", std::string(491, 'n')).Bytes();
  // Stricter than reading, which accepts short and long files and cuts unterminated texts: here
  // the size must be exactly 10404 and each counted card's texts must end inside their fields.
  // Slots past the count are not looked at, so the same 21 x's pass with count 0 and fail with
  // count 1.
  const struct {
    const char* name;
    std::string bytes;
    bool known;
  } cases[] = {
      {"three cards", kThreeCards.Bytes(), true},
      {"no cards", DeckImage().Bytes(), true},
      {"unterminated text past the count",
       DeckImage().Count(0).Slot(0, 1, 0, std::string(21, 'x'), "").Bytes(), true},
      {"a byte short", kThreeCards.Prefix(kFileSize - 1), false},
      {"a byte long", kThreeCards.Bytes() + "x", false},
      {"empty", "", false},
      {"count below zero", DeckImage().Count(-1).Bytes(), false},
      {"count past the table", DeckImage().Count(21).Bytes(), false},
      {"unterminated tab text", unterminatedTab, false},
      {"unterminated notes", unterminatedNotes, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(path_, c.bytes);
    EXPECT_EQ(IsCardFileContent(path_.c_str()) != FALSE, c.known);
  }
  EXPECT_EQ(IsCardFileContent(dir_.Path("missing").c_str()), FALSE);
}

}  // namespace
