/*
 * These tests drive the DosOpen, DosRead, DosWrite and DosClose calls against real files in
 * scratch folders and check both the return codes and what is left on disk. For regular files the
 * central rule is that written bytes stay out of sight until DosClose, which then puts a complete
 * replacement in place; a handle without writes changes nothing, and a failed write keeps the old
 * file. Pipes are the exception and are written directly. Many tests end by listing the folder,
 * because a leftover temporary file would be visible only there. Two settings are shared by the
 * process: the forced use of named replacement files, which the fixture resets, and the injected
 * write faults.
 */
#include "platform/os/dosfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/os/faulthook.h"
#include "tests/os/support/handles.h"
#include "tests/support/scratchdir.h"

namespace {

using os::WriteFault;
using namespace tessary::testing;

// lstat does not follow links, so a path that ends in a symbolic link reports the link itself. A
// failure is recorded but does not stop the test, since ASSERT cannot be used in a function that
// returns a value; the caller then gets a zeroed struct.
struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

struct ActionCase {
  const char* name;
  bool exists;
  ULONG flags;
  ULONG mode;
  APIRET rc;
  // Compared only when rc is NO_ERROR; the 0 in the failing rows is a filler.
  ULONG action;
  const char* contentsAfter;  // nullptr: no file there afterwards
};

// Each row opens "card" in a fresh folder, with or without the contents "old", and closes it
// without writing. What is on disk afterwards is thus the work of the open action alone: "old" if
// kept, "" if created or truncated.
TEST(DosOpen, ActionsFollowTheFlagsAndTellCreatedFromExisting) {
  constexpr ULONG kCreateOnly = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_FAIL_IF_EXISTS;
  constexpr ULONG kReplace = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS;
  const ActionCase cases[] = {
      {"read existing", true, kReadFlags, kReadMode, NO_ERROR, FILE_EXISTED, "old"},
      {"read missing", false, kReadFlags, kReadMode, ERROR_OPEN_FAILED, 0, nullptr},
      {"write existing", true, kWriteFlags, kWriteMode, NO_ERROR, FILE_EXISTED, "old"},
      {"write missing", false, kWriteFlags, kWriteMode, NO_ERROR, FILE_CREATED, ""},
      {"create only, existing", true, kCreateOnly, kWriteMode, ERROR_OPEN_FAILED, 0, "old"},
      {"create only, missing", false, kCreateOnly, kWriteMode, NO_ERROR, FILE_CREATED, ""},
      {"replace existing", true, kReplace, kWriteMode, NO_ERROR, FILE_TRUNCATED, ""},
      {"read access creates", false, kWriteFlags, kReadMode, NO_ERROR, FILE_CREATED, ""},
  };
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const std::string path = dir.Path("card");
    if (c.exists) WriteFileBytes(path, "old");
    HFILE file = NULLHANDLE;
    ULONG action = 0;
    // A wrong return code ends the whole test here, because the handle and the action below would
    // mean nothing.
    ASSERT_EQ(Open(path, c.flags, c.mode, &file, &action), c.rc);
    if (c.rc == NO_ERROR) {
      EXPECT_EQ(action, c.action);
      EXPECT_EQ(DosClose(file), NO_ERROR);
    }
    // A null pointer stands for no file at all, which is different from "", a file that exists and
    // is empty.
    if (c.contentsAfter == nullptr) {
      EXPECT_FALSE(std::filesystem::exists(path));
    } else {
      EXPECT_EQ(ReadFileBytes(path), c.contentsAfter);
    }
  }
}

// Each row has one thing wrong, in the path, the action flags or the access mode. Several use
// flags that would otherwise create "card", so the refusal has to come before anything is made on
// disk.
TEST(DosOpen, RefusesWhatCannotBeOpened) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.Path("folder"));
  struct Case {
    const char* name;
    std::string path;
    ULONG flags;
    ULONG mode;
    APIRET rc;
  };
  const Case cases[] = {
      {"missing folder, write", dir.Path("none/card"), kWriteFlags, kWriteMode,
       ERROR_PATH_NOT_FOUND},
      {"folder, read", dir.Path("folder"), kReadFlags, kReadMode, ERROR_ACCESS_DENIED},
      {"folder, write", dir.Path("folder"), kWriteFlags, kWriteMode, ERROR_ACCESS_DENIED},
      {"empty name", "", kReadFlags, kReadMode, ERROR_OPEN_FAILED},
      {"no action at all", dir.Path("card"), 0, kWriteMode, ERROR_INVALID_PARAMETER},
      {"unknown action", dir.Path("card"), 0x03, kWriteMode, ERROR_INVALID_PARAMETER},
      {"unknown new-file action", dir.Path("card"), 0x21, kWriteMode, ERROR_INVALID_PARAMETER},
      {"unknown access", dir.Path("card"), kWriteFlags, OPEN_SHARE_DENYNONE | 3,
       ERROR_INVALID_PARAMETER},
      {"truncate without writing", dir.Path("card"), OPEN_ACTION_REPLACE_IF_EXISTS, kReadMode,
       ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HFILE file = NULLHANDLE;
    ULONG action = 0;
    EXPECT_EQ(Open(c.path, c.flags, c.mode, &file, &action), c.rc);
  }
  // Only the folder made by the test itself may exist: a refused open leaves no new file behind.
  EXPECT_EQ(dir.Entries(), std::set<std::string>{"folder"});
}

// Each round starts several opens of one new file at once: the file is made once, whole, and
// nothing else is left in the folder.
TEST(DosOpen, ConcurrentOpensMakeTheFileOnce) {
  ScratchDir dir;
  constexpr int kThreads = 8;
  for (int round = 0; round < 20; ++round) {
    const std::string name = "card" + std::to_string(round);
    // A latch can be used only once, so each round has its own. No thread goes on until all eight
    // have arrived, which makes the opens collide as closely as possible.
    std::latch start(kThreads);
    std::atomic<int> opened{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&] {
        start.arrive_and_wait();
        HFILE file = NULLHANDLE;
        ULONG action = 0;
        // A failed ASSERT returns from this lambda only, not from the test. The thread then skips
        // the increment, and the count after the join shows it.
        ASSERT_EQ(Open(dir.Path(name), kWriteFlags, kWriteMode, &file, &action), NO_ERROR);
        // Either answer is right for a single thread, since any of the eight may be the one that
        // gets there first.
        EXPECT_TRUE(action == FILE_CREATED || action == FILE_EXISTED);
        opened++;
        EXPECT_EQ(DosClose(file), NO_ERROR);
      });
    }
    // The threads hold references to the latch, the name and the counter of this round, so they
    // must be joined before the round ends.
    for (auto& thread : threads)
      thread.join();
    EXPECT_EQ(opened.load(), kThreads);
    EXPECT_EQ(ReadFileBytes(dir.Path(name)), "");
  }
  // One file for each of the 20 rounds; a temporary file left by a thread that lost the race would
  // raise the number.
  EXPECT_EQ(dir.Entries().size(), 20u);
}

// A file removed between the attempt to create it and the attempt to open it is tried again.
TEST(DosOpen, OpenForWritingSurvivesTheFileVanishing) {
  ScratchDir dir;
  const std::string path = dir.Path("card");
  std::atomic<bool> done{false};
  // Unlinking without a pause makes it likely that the file disappears between the steps of an
  // open. The 4 openers try 300 times each, so 1200 opens must all succeed.
  std::thread remover([&] {
    while (!done.load())
      ::unlink(path.c_str());
  });
  std::vector<std::thread> openers;
  for (int t = 0; t < 4; ++t) {
    openers.emplace_back([&] {
      for (int i = 0; i < 300; ++i) {
        HFILE file = NULLHANDLE;
        ULONG action = 0;
        // The flags allow both opening and creating, so a file that is missing at any moment is no
        // reason to fail.
        ASSERT_EQ(Open(path, kWriteFlags, kReadMode, &file, &action), NO_ERROR);
        EXPECT_TRUE(action == FILE_CREATED || action == FILE_EXISTED);
        EXPECT_EQ(DosClose(file), NO_ERROR);
      }
    });
  }
  for (auto& opener : openers)
    opener.join();
  // Set only after the openers have finished, so the removals go on during every open. Without it
  // the remover would loop for ever and its join would never return.
  done = true;
  remover.join();
}

TEST(DosFileHandles, UnknownAndClosedHandlesAreRefused) {
  ScratchDir dir;
  WriteFileBytes(dir.Path("card"), "abc");
  HFILE closed = NULLHANDLE;
  ULONG action = 0;
  ASSERT_EQ(Open(dir.Path("card"), kReadFlags, kReadMode, &closed, &action), NO_ERROR);
  ASSERT_EQ(DosClose(closed), NO_ERROR);
  // The closed handle checks that a used number is not honoured after DosClose. The 1 would be
  // standard output if handles were bare file descriptors, and it has to be refused as well.
  for (const HFILE handle : {NULLHANDLE, closed, HFILE{0xDEADBEEF}, HFILE{1}}) {
    SCOPED_TRACE(handle);
    char buffer[4];
    ULONG actual = 99;
    EXPECT_EQ(DosRead(handle, buffer, sizeof buffer, &actual), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosWrite(handle, buffer, sizeof buffer, &actual), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosClose(handle), ERROR_INVALID_HANDLE);
  }
}

TEST(DosRead, ReadsUntilTheEndOfTheFileOnHandlesOpenedForIt) {
  ScratchDir dir;
  WriteFileBytes(dir.Path("card"), "hello");
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  ASSERT_EQ(Open(dir.Path("card"), kReadFlags, kReadMode, &file, &action), NO_ERROR);
  char buffer[16] = {};
  ULONG actual = 0;
  EXPECT_EQ(DosRead(file, buffer, 3, &actual), NO_ERROR);
  EXPECT_EQ(std::string(buffer, actual), "hel");
  // Asks for 16 bytes when 2 are left: a short read is a success, and the count says how much of
  // the buffer is valid.
  EXPECT_EQ(DosRead(file, buffer, sizeof buffer, &actual), NO_ERROR);
  EXPECT_EQ(std::string(buffer, actual), "lo");
  // The end of the file is reported as success with a count of 0, not as an error, so a reading
  // loop has to test the count.
  EXPECT_EQ(DosRead(file, buffer, sizeof buffer, &actual), NO_ERROR);
  EXPECT_EQ(actual, 0u);
  EXPECT_EQ(DosWrite(file, "x", 1, &actual), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosClose(file), NO_ERROR);
  EXPECT_EQ(ReadFileBytes(dir.Path("card")), "hello");

  // Write access alone does not include reading, the mirror image of the refused write above.
  ASSERT_EQ(Open(dir.Path("card"), kWriteFlags, kWriteMode, &file, &action), NO_ERROR);
  EXPECT_EQ(DosRead(file, buffer, sizeof buffer, &actual), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosClose(file), NO_ERROR);
}

// The parameter makes the replacement a named file from the start, as where the file system
// has no unnamed files.
class ReplaceOnClose : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { os::ForceNamedReplacementFiles(GetParam()); }
  // The setting belongs to the process and not to the fixture, so it is put back for the tests
  // that follow. TearDown also runs after a failed ASSERT in the test body.
  void TearDown() override { os::ForceNamedReplacementFiles(false); }

  ScratchDir dir_;
};

// Runs every test of the fixture twice, with the suffix Unnamed for false and Named for true.
INSTANTIATE_TEST_SUITE_P(FileKinds, ReplaceOnClose, ::testing::Values(false, true),
                         [](const auto& kind) { return kind.param ? "Named" : "Unnamed"; });

// Writing starts at offset 0 and overlays the old contents without cutting them off: "abc" over
// "0123456789" replaces three bytes and keeps the tail from offset 3, giving "abc3456789".
TEST_P(ReplaceOnClose, WrittenBytesOverlayTheOldContentsOnClose) {
  struct Case {
    const char* name;
    const char* old;  // nullptr: no file before
    const char* written;
    const char* after;
  };
  const Case cases[] = {
      {"longer old file keeps its tail", "0123456789", "abc", "abc3456789"},
      {"shorter old file grows", "01", "abcdef", "abcdef"},
      {"new file", nullptr, "abc", "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_.Path(c.name);
    if (c.old) WriteFileBytes(path, c.old);
    HFILE file = NULLHANDLE;
    ULONG action = 0;
    ASSERT_EQ(Open(path, kWriteFlags, kWriteMode, &file, &action), NO_ERROR);
    ULONG written = 0;
    ASSERT_EQ(DosWrite(file, c.written, static_cast<ULONG>(strlen(c.written)), &written), NO_ERROR);
    // A file that did not exist is already there by now, but empty, because the open creates it
    // and the data follows at the close.
    EXPECT_EQ(ReadFileBytes(path), c.old ? c.old : "") << "the file changed before the close";
    EXPECT_EQ(DosClose(file), NO_ERROR);
    EXPECT_EQ(ReadFileBytes(path), c.after);
    EXPECT_EQ(dir_.Entries().count(c.name), 1u);
  }
  // Each case uses its own name as file name, so three cases must leave three files and no
  // temporary one.
  EXPECT_EQ(dir_.Entries().size(), std::size(cases));
}

TEST_P(ReplaceOnClose, HandleWithoutWritesLeavesTheFileUntouched) {
  const std::string path = dir_.Path("card");
  WriteFileBytes(path, "old contents");
  // With a time far in the past, even a rewrite with identical bytes would move the modification
  // time noticeably. Without this, a rewrite within the same second would pass unseen.
  const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), past, 0), 0);
  const struct stat before = StatOf(path);

  HFILE file = NULLHANDLE;
  ULONG action = 0;
  ASSERT_EQ(Open(path, kWriteFlags, kWriteMode, &file, &action), NO_ERROR);
  EXPECT_EQ(action, FILE_EXISTED);
  EXPECT_EQ(DosClose(file), NO_ERROR);

  const struct stat after = StatOf(path);
  // A replacement would be a different file with its own inode, so an equal number shows that the
  // original is still in place.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(ReadFileBytes(path), "old contents");
  EXPECT_EQ(dir_.Entries(), std::set<std::string>{"card"});

  // A probe that creates the file leaves it there, empty.
  ASSERT_EQ(Open(dir_.Path("new"), kWriteFlags, kWriteMode, &file, &action), NO_ERROR);
  EXPECT_EQ(action, FILE_CREATED);
  EXPECT_EQ(DosClose(file), NO_ERROR);
  EXPECT_EQ(ReadFileBytes(dir_.Path("new")), "");
  EXPECT_EQ(dir_.Entries(), (std::set<std::string>{"card", "new"}));
}

TEST_P(ReplaceOnClose, PermissionsAndAttributesAreKept) {
  const std::string path = dir_.Path("card");
  WriteFileBytes(path, "old");
  // chmod is not subject to the umask, so the file has exactly these bits whatever the environment
  // of the test run.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // Not every file system supports user attributes; without them the test still checks the
  // permissions and the contents.
  const bool attributes = dir_.HasUserAttributes();
  if (attributes) {
    ASSERT_EQ(::setxattr(path.c_str(), "user.comment", "kept", 4, 0), 0);
  }

  ASSERT_EQ(WriteThroughHandle(path, "new"), NO_ERROR);

  // The mask drops the file type bits and keeps the permissions together with the set-id and
  // sticky bits.
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);
  if (attributes) {
    EXPECT_EQ(tessary::testing::UserAttribute(path, "comment"), "kept");
  }
  EXPECT_EQ(ReadFileBytes(path), "new");
}

// The replacement has to go to the end of the link chain. Put at the path that was opened, it
// would turn "link2" into a regular file and leave "real/card" with its old contents.
TEST_P(ReplaceOnClose, SymbolicLinksKeepPointingAtTheNewFile) {
  std::filesystem::create_directory(dir_.Path("real"));
  WriteFileBytes(dir_.Path("real/card"), "old contents");
  std::filesystem::create_symlink("real/card", dir_.Path("link"));
  std::filesystem::create_symlink("link", dir_.Path("link2"));
  std::filesystem::create_symlink("real/made", dir_.Path("dangling"));

  ASSERT_EQ(WriteThroughHandle(dir_.Path("link2"), "new"), NO_ERROR);
  EXPECT_EQ(std::filesystem::read_symlink(dir_.Path("link")), "real/card");
  EXPECT_EQ(std::filesystem::read_symlink(dir_.Path("link2")), "link");
  // "new" covers the first three bytes of "old contents", so the tail " contents" remains.
  EXPECT_EQ(ReadFileBytes(dir_.Path("real/card")), "new contents");

  HFILE file = NULLHANDLE;
  ULONG action = 0;
  // The link leads to a name that does not exist yet. The open must create that target inside
  // "real" and leave the link as it is.
  ASSERT_EQ(Open(dir_.Path("dangling"), kWriteFlags, kWriteMode, &file, &action), NO_ERROR);
  EXPECT_EQ(action, FILE_CREATED);
  EXPECT_EQ(DosClose(file), NO_ERROR);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.Path("dangling")));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir_.Path("real/made")));

  EXPECT_EQ(dir_.Entries(), (std::set<std::string>{"real", "link", "link2", "dangling"}));
  // The folder the links lead to is listed as well, since a temporary file could be left next to
  // the real target instead of next to the link.
  std::set<std::string> real;
  for (const auto& e : std::filesystem::directory_iterator(dir_.Path("real"))) {
    real.insert(e.path().filename().string());
  }
  EXPECT_EQ(real, (std::set<std::string>{"card", "made"}));
}

TEST_P(ReplaceOnClose, FailedOrShortWriteKeepsTheOldFile) {
  struct Case {
    const char* name;
    WriteFault fault;
    APIRET writeRc;
    // In the short case DosWrite returns NO_ERROR with 5 of 10 bytes written, so only the count
    // tells the caller.
    ULONG written;
  };
  const Case cases[] = {
      {"failed", WriteFault::kFail, ERROR_DISK_FULL, 0},
      {"short", WriteFault::kShort, NO_ERROR, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_.Path("card");
    WriteFileBytes(path, "old contents");
    HFILE file = NULLHANDLE;
    ULONG action = 0;
    ASSERT_EQ(Open(path, kWriteFlags, kWriteMode, &file, &action), NO_ERROR);
    // Armed after the open, so that the fault falls on the write that follows and not on the
    // setup.
    os::InjectWriteFaults(1, c.fault);
    ULONG written = 99;
    EXPECT_EQ(DosWrite(file, "new contents", 10, &written), c.writeRc);
    EXPECT_EQ(written, c.written);
    // Writing on after the fault cannot make the torn copy whole.
    EXPECT_NE(DosWrite(file, "ts", 2, &written), NO_ERROR);
    // The close is where a caller learns that the new contents were not put in place. It must
    // report failure even when the first write returned NO_ERROR, as in the short case.
    EXPECT_NE(DosClose(file), NO_ERROR);
    EXPECT_EQ(ReadFileBytes(path), "old contents");
    EXPECT_EQ(dir_.Entries(), std::set<std::string>{"card"});
  }
}

// A pipe has no old contents to preserve and must not be swapped for a regular file, so its bytes
// go straight through.
TEST(DosWrite, PipesAreWrittenInPlace) {
  ScratchDir dir;
  const std::string path = dir.Path("pipe");
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  // Read-write access lets one handle serve as both ends. Opening a FIFO in one direction only
  // would normally wait for a partner, and this test has none.
  ASSERT_EQ(Open(path, kWriteFlags, OPEN_SHARE_DENYNONE | OPEN_ACCESS_READWRITE, &file, &action),
            NO_ERROR);
  ULONG actual = 0;
  ASSERT_EQ(DosWrite(file, "abc", 3, &actual), NO_ERROR);
  char buffer[3];
  // The bytes can be read back before the close, which shows that they were not held back for a
  // replacement.
  ASSERT_EQ(DosRead(file, buffer, 3, &actual), NO_ERROR);
  EXPECT_EQ(std::string(buffer, actual), "abc");
  EXPECT_EQ(DosClose(file), NO_ERROR);
  EXPECT_TRUE(S_ISFIFO(StatOf(path).st_mode));
  EXPECT_EQ(dir.Entries(), std::set<std::string>{"pipe"});
}

}  // namespace
