// What a save keeps of the file it writes: owner, group, permissions and links, by replacing it
// where that keeps them and by writing it in place behind a backup where it does not; new files
// that appear only whole; and the copies a killed save left behind.

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/os/dosfile.h"
#include "platform/os/faulthook.h"
#include "tests/os/support/handles.h"
#include "tests/support/scratchdir.h"

namespace {

using namespace tessary::testing;
using os::FileStep;

// Saves through an open, a write and a close, then judges the result by inode, owner, mode,
// contents and the names left in the folder. A new inode means that the file was replaced, the
// same one that it was written in place. Fault and hook settings outlive a single call, so the
// fixtures put them back afterwards. Saves by another user run in a forked child, because giving
// up root cannot be undone in the test process. The last test applies the same kind of child to
// opens that might wait.
constexpr uid_t kOwner = 12345;
constexpr gid_t kGroup = 23456;
// Serves as both user and group id of the child, and differs from kOwner so that the child does
// not own that user's files.
constexpr uid_t kNobody = 65534;

// When the file cannot be examined this records a failure and returns a zeroed structure, so the
// caller's checks still run.
struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}

// Runs `body` in a child process as the user and group kNobody; returns its result, or -1 when
// the child could not become that user or did not end normally.
int AsNobody(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The order matters: groups and group id are changed while the process is still root, since
    // after setuid it may no longer change them. Dropping the extra groups keeps root's
    // memberships from granting access.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      ::_exit(255);
    }
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  // An exit status carries eight bits, so the body's result should stay below 255, the value kept
  // for a child that could not change its user.
  return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

class SavePath : public ::testing::Test {
 protected:
  // Lets a child running as another user pass through the scratch folder to the files in it.
  void SetUp() override { ASSERT_EQ(::chmod(dir_.Path("").c_str(), 0755), 0); }
  // Error 0 asks for no failure, as in the "saved" case of the state folder test.
  void TearDown() override { os::InjectStepFault(FileStep::kOpen, 0); }

  // Must stay above path_, whose initialiser uses it: members are initialised in the order they
  // are declared.
  ScratchDir dir_;
  std::string path_ = dir_.Path("card");
};

TEST_F(SavePath, ReplacingKeepsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  WriteFileBytes(path_, "old");
  ASSERT_EQ(::chown(path_.c_str(), kOwner, kGroup), 0);
  ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
  // The old file still holds its inode while a replacement is being written, so the two numbers
  // cannot be the same.
  const ino_t before = StatOf(path_).st_ino;

  ASSERT_EQ(WriteThroughHandle(path_, "new"), NO_ERROR);
  const struct stat after = StatOf(path_);
  EXPECT_EQ(after.st_uid, kOwner);
  EXPECT_EQ(after.st_gid, kGroup);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_NE(after.st_ino, before) << "the owner could be kept, so the file is replaced";
  EXPECT_EQ(ReadFileBytes(path_), "new");
  // The exact list of names also shows that no temporary copy stayed.
  EXPECT_EQ(dir_.Entries(), std::set<std::string>{"card"});
}

TEST_F(SavePath, AFileWithMoreLinksIsWrittenInPlaceForAllOfThem) {
  WriteFileBytes(path_, "old contents");
  // With a second name on the inode, putting a new file at one name would leave the other with the
  // old contents.
  ASSERT_EQ(::link(path_.c_str(), dir_.Path("other name").c_str()), 0);
  const ino_t before = StatOf(path_).st_ino;

  ASSERT_EQ(WriteThroughHandle(path_, "new"), NO_ERROR);
  EXPECT_EQ(StatOf(path_).st_ino, before);
  EXPECT_EQ(StatOf(path_).st_nlink, 2u);
  // The open does not cut the file, so the three bytes of "new" overwrite "old" and the rest
  // stays: "new contents".
  EXPECT_EQ(ReadFileBytes(dir_.Path("other name")), "new contents");
  EXPECT_EQ(dir_.Entries(), (std::set<std::string>{"card", "other name"})) << "a backup stayed";
}

// A failure at each step of writing in place leaves the file as it was and no backup behind.
TEST_F(SavePath, AFailedWriteInPlaceLeavesTheFileAsItWas) {
  for (const FileStep step :
       {FileStep::kBackup, FileStep::kInPlaceWrite, FileStep::kInPlaceFlush}) {
    SCOPED_TRACE(static_cast<int>(step));
    WriteFileBytes(path_, "old contents");
    ::unlink(dir_.Path("other name").c_str());
    // The previous round's second name is removed just above because link fails when the name
    // exists. Two links are what sends the save down the in-place path.
    ASSERT_EQ(::link(path_.c_str(), dir_.Path("other name").c_str()), 0);
    os::InjectStepFault(step, EIO);
    // The new text has 20 bytes and the old one 12, so undoing a partial write must restore the
    // length as well as the bytes.
    EXPECT_NE(WriteThroughHandle(path_, "new contents, longer"), NO_ERROR);
    EXPECT_EQ(ReadFileBytes(path_), "old contents");
    EXPECT_EQ(dir_.Entries(), (std::set<std::string>{"card", "other name"}));
  }
}

TEST_F(SavePath, AnotherUsersFileIsWrittenInPlaceAndKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "a file of another user and a saver to match need root";
  WriteFileBytes(path_, "old contents");
  // The file's group is the child's group and its mode gives the group write access, so the child
  // may write the file although it does not own it.
  ASSERT_EQ(::chown(path_.c_str(), kOwner, kNobody), 0);
  ASSERT_EQ(::chmod(path_.c_str(), 0664), 0);
  // The child can make new files here, so it is the owner, and not the folder, that calls for
  // writing in place.
  ASSERT_EQ(::chmod(dir_.Path("").c_str(), 0777), 0);
  const ino_t before = StatOf(path_).st_ino;

  // A group member saving a shared deck.
  EXPECT_EQ(AsNobody([&] { return static_cast<int>(WriteThroughHandle(path_, "new")); }), 0);
  const struct stat after = StatOf(path_);
  EXPECT_EQ(after.st_uid, kOwner);
  EXPECT_EQ(after.st_gid, kNobody);
  EXPECT_EQ(after.st_mode & 07777, 0664u);
  // A saver without privileges cannot give a new file to kOwner, so a replacement would have
  // changed the owner.
  EXPECT_EQ(after.st_ino, before);
  EXPECT_EQ(ReadFileBytes(path_), "new contents");
  EXPECT_EQ(dir_.Entries(), std::set<std::string>{"card"});
}

TEST_F(SavePath, AFolderThatTakesNoNewFileKeepsTheBackupInTheStateFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "root writes in any folder; the saver must be another user";
  const std::string state = dir_.Path("state");
  const std::string folder = dir_.Path("shut");
  std::filesystem::create_directory(state);
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/card";
  WriteFileBytes(path, "old contents");
  // The saver owns this file, so its owner would survive a replacement. What rules that out is the
  // folder's mode 0555, set below, which lets the child read the folder but add nothing to it.
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chown(state.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

  struct Case {
    const char* name;
    FileStep fault;
    int faultErr;
    bool saved;
  };
  const Case cases[] = {
      {"saved", FileStep::kBackup, 0, true},
      {"write fails", FileStep::kInPlaceWrite, ENOSPC, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Environment and fault are set inside the child, so neither carries over into the test
    // process or the next case.
    const int rc = AsNobody([&] {
      ::setenv("XDG_STATE_HOME", state.c_str(), 1);
      os::InjectStepFault(c.fault, c.faultErr);
      return static_cast<int>(WriteThroughHandle(path, "new"));
    });
    // Zero is NO_ERROR. The value -1, for a child that could not change its user, also counts as
    // not saved, which is why the number is printed.
    EXPECT_EQ(rc == 0, c.saved) << rc;
    EXPECT_EQ(ReadFileBytes(path), c.saved ? "new contents" : "old contents");
    // The names are gathered by hand because dir_.Entries() lists the scratch folder itself, not
    // this one below it.
    std::set<std::string> inFolder;
    for (const auto& e : std::filesystem::directory_iterator(folder))
      inFolder.insert(e.path().filename().string());
    EXPECT_EQ(inFolder, std::set<std::string>{"card"});
    // is_empty throws when the folder does not exist, so this also shows that the state folder was
    // really used.
    EXPECT_TRUE(std::filesystem::is_empty(state + "/tessary")) << "the backup stayed";
    WriteFileBytes(path, "old contents");
  }
}

// The parameter makes the copies named files from the start.
class NewFile : public SavePath, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    SavePath::SetUp();
    // Set before the test opens a file, so that the copy is of the chosen kind from its start.
    os::ForceNamedReplacementFiles(GetParam());
  }
  // Undoes the settings made here before the base class clears its own, so the next test starts
  // without a hook or a forced kind.
  void TearDown() override {
    os::ForceNamedReplacementFiles(false);
    os::SetBeforeReplaceHook(nullptr);
    SavePath::TearDown();
  }
};

INSTANTIATE_TEST_SUITE_P(FileKinds, NewFile, ::testing::Values(false, true),
                         [](const auto& kind) { return kind.param ? "Named" : "Unnamed"; });

// The hook is a plain function pointer that cannot carry captured state, so the path and the
// answer are passed through these variables.
std::string watchedPath;
bool seenBeforeItWasWhole = false;
void LookForTheFile() {
  seenBeforeItWasWhole = std::filesystem::exists(watchedPath);
}

TEST_P(NewFile, AppearsOnlyWhole) {
  watchedPath = path_;
  // Starts as true so that the test fails if the hook is not called. Only a call that finds no
  // file at the path makes it false.
  seenBeforeItWasWhole = true;
  os::SetBeforeReplaceHook(&LookForTheFile);
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  ASSERT_EQ(Open(path_, kWriteFlags, kWriteMode, &file, &action), NO_ERROR);
  // The open already reports a created file although the name does not exist until the close.
  EXPECT_EQ(action, FILE_CREATED);
  EXPECT_FALSE(std::filesystem::exists(path_)) << "the open made the file";
  ULONG written = 0;
  ASSERT_EQ(DosWrite(file, "whole", 5, &written), NO_ERROR);
  // The close gives the file its name. The hook runs before that, when all five bytes have been
  // written.
  ASSERT_EQ(DosClose(file), NO_ERROR);
  EXPECT_FALSE(seenBeforeItWasWhole);
  EXPECT_EQ(ReadFileBytes(path_), "whole");
  EXPECT_EQ(dir_.Entries(), std::set<std::string>{"card"});
}

TEST_P(NewFile, AFailedSaveLeavesNothingAtTheName) {
  struct Case {
    const char* name;
    // A function rather than a step, since the cases go through two different injection calls.
    std::function<void()> fault;
  };
  const Case cases[] = {
      {"full disk", [] { os::InjectWriteFaults(1, os::WriteFault::kFail); }},
      {"short write", [] { os::InjectWriteFaults(1, os::WriteFault::kShort); }},
      {"link refused", [] { os::InjectStepFault(FileStep::kLinkNewFile, EACCES); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.fault();
    // The error may come from the write or from the close. WriteThroughHandle closes in both
    // cases, so the copy can be cleaned up.
    EXPECT_NE(WriteThroughHandle(path_, "whole"), NO_ERROR);
    EXPECT_TRUE(dir_.Entries().empty());
  }
}

TEST_P(NewFile, AFileMadeMeanwhileByAnotherProgramIsNotReplaced) {
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  ASSERT_EQ(Open(path_, kWriteFlags, kWriteMode, &file, &action), NO_ERROR);
  ULONG written = 0;
  ASSERT_EQ(DosWrite(file, "mine", 4, &written), NO_ERROR);
  // The other file appears after the open found the name free and before the close takes it.
  WriteFileBytes(path_, "theirs");
  // A rename would silently overwrite the other program's file, so the close has to fail when the
  // name is taken.
  EXPECT_NE(DosClose(file), NO_ERROR);
  EXPECT_EQ(ReadFileBytes(path_), "theirs");
  // The failed close also removes the copy that held "mine".
  EXPECT_EQ(dir_.Entries(), std::set<std::string>{"card"});
}

// The save that makes a new file clears them too: a save killed before it was made leaves one.
TEST_F(SavePath, StaleCopiesOfTheFileGoWithItsNextSave) {
  // Has the same form as the stale copies below, the file's name and twelve lower-case hex digits,
  // so only the lock on it can save it.
  const std::string held = ".card.00112233aabb.tmp";
  // The others each miss that form in one way: another ending, a longer ending, five digits
  // instead of twelve, another file's name, or upper-case digits.
  const std::set<std::string> kept = {"card",
                                      held,
                                      ".card.0123456789ab.bak",
                                      ".card.0123456789ab.tmpx",
                                      ".card.01234.tmp",
                                      ".other.0123456789ab.tmp",
                                      ".card.0123456789AB.tmp"};
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "an existing file" : "a new file");
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path("")))
      std::filesystem::remove(entry.path());
    // In the second round the save itself makes "card", so the same set of names is expected both
    // times.
    if (existing) WriteFileBytes(path_, "old");
    for (const std::string& name : kept)
      if (name != "card") WriteFileBytes(dir_.Path(name), "left");
    for (const char* stale : {".card.0123456789ab.tmp", ".card.ffffffffffff.tmp"})
      WriteFileBytes(dir_.Path(stale), "stale");
    // A save still running holds its copy.
    const int running = ::open(dir_.Path(held).c_str(), O_RDONLY | O_CLOEXEC);
    // An flock lock belongs to the open file, not to the process, so the save's own open of this
    // copy meets it as if another program held it.
    EXPECT_EQ(::flock(running, LOCK_EX), 0);

    EXPECT_EQ(WriteThroughHandle(path_, "new"), NO_ERROR);
    // Equality checks both directions: the two stale copies are gone and none of the near misses
    // is.
    EXPECT_EQ(dir_.Entries(), kept);
    ::close(running);
  }
}

TEST(OpeningWithoutWaiting, PipesAndDevicesOpenAtOnceAndTellWhatTheyAre) {
  ScratchDir dir;
  const std::string fifo = dir.Path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  WriteFileBytes(dir.Path("file"), "x");
  struct Case {
    std::string path;
    ULONG mode;
    ULONG type;  // ~0u: the open is refused
  };
  // A plain blocking open of the pipe would wait in either direction, as nobody has its other end.
  // Without waiting, reading opens at once and writing is refused.
  const Case cases[] = {
      {fifo, kReadMode, HANDTYPE_PIPE},
      {fifo, kWriteMode, ~0u},  // nobody reads it
      {"/dev/null", kReadMode, HANDTYPE_DEVICE},
      {dir.Path("file"), kReadMode, HANDTYPE_FILE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // In a child, so that an open that waits fails the test instead of hanging it.
    const pid_t child = ::fork();
    if (child == 0) {
      ::alarm(5);
      HFILE file = NULLHANDLE;
      ULONG action = 0;
      // The mask keeps the open-if-exists action and drops create-if-new, since these paths are
      // meant to exist already.
      if (Open(c.path, kWriteFlags & 0x0Fu, c.mode, &file, &action) != NO_ERROR) ::_exit(100);
      // The start value 99 is none of the expected types, so a query that reports success without
      // setting the type is noticed.
      ULONG type = 99;
      ULONG attr = 99;
      if (DosQueryHType(file, &type, &attr) != NO_ERROR) ::_exit(101);
      ::_exit(static_cast<int>(type));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The alarm ends a waiting child by a signal after five seconds, which is not a normal exit
    // and so shows up here.
    ASSERT_TRUE(WIFEXITED(status)) << "the open waited";
    // The child's status is the handle type itself, with 100 for a refused open and 101 for a
    // failed query set apart from the types.
    EXPECT_EQ(WEXITSTATUS(status), c.type == ~0u ? 100 : static_cast<int>(c.type));
  }
}

}  // namespace
