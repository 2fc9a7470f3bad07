#include "platform/os/replacementfile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/os/extattr.h"
#include "platform/os/faulthook.h"
#include "platform/os/linktarget.h"
#include "platform/os/tempcopies.h"

namespace os {
namespace {

constexpr int kNameAttempts = 100;

bool NoUnnamedFiles(int err) {
  return err == EOPNOTSUPP || err == EISDIR || err == EINVAL;
}

std::string SelfPath(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

// Links the open unnamed file `fd` into the folder as `name` in the step `step`; fails with
// EEXIST when the name is taken.
int LinkUnnamed(int fd, int folder, const std::string& name, FileStep step) {
  int rc = AtStep(step, [&] {
    return ::linkat(AT_FDCWD, SelfPath(fd).c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW);
  });
  if (rc != 0 && errno == ENOENT) rc = ::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH);
  return rc == 0 ? 0 : errno;
}

}  // namespace

ReplacementFile::~ReplacementFile() {
  if (!tempName_.empty()) ::unlinkat(folder_.Get(), tempName_.c_str(), 0);
}

int ReplacementFile::Create(const std::string& target, mode_t mode) {
  if (const int err = Open(target, 0600); err != 0) return err;
  // Some file systems keep no permissions of their own; the copy then has what they give.
  ::fchmod(file_.Get(), mode);
  return 0;
}

int ReplacementFile::CreateNew(const std::string& target, mode_t createMode) {
  newFile_ = true;
  return Open(target, createMode);
}

int ReplacementFile::Open(const std::string& target, mode_t createMode) {
  const std::string folder = FolderOf(target);
  targetName_ = NameOf(target);
  folder_.Reset(AtStep(FileStep::kOpen,
                       [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
  // A folder that may be searched but not listed still takes the copy; only its flush is lost.
  if (!folder_.Valid()) folder_.Reset(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder_.Valid()) return errno;

  if (!NamedReplacementFilesForced()) {
    file_.Reset(AtStep(FileStep::kOpen, [&] {
      return ::openat(folder_.Get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, createMode);
    }));
    if (file_.Valid()) {
      ClaimCopy(file_.Get(), false);
    } else if (!NoUnnamedFiles(errno)) {
      return errno;
    }
  }
  for (int attempt = 0; !file_.Valid() && attempt < kNameAttempts; ++attempt) {
    const std::string name = FreshCopyName(targetName_);
    file_.Reset(AtStep(FileStep::kOpen, [&] {
      return ::openat(folder_.Get(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                      createMode);
    }));
    if (!file_.Valid()) {
      if (errno != EEXIST) return errno;
    } else if (ClaimCopy(file_.Get(), true)) {
      tempName_ = name;
    } else {
      // A clean-up took this name as it was made; it removes it.
      file_.Reset();
    }
  }
  return file_.Valid() ? 0 : EEXIST;
}

bool ReplacementFile::TakeOwnership(const struct stat& original) {
  struct stat st {};
  if (::fstat(file_.Get(), &st) != 0) return false;
  if (st.st_uid != original.st_uid || st.st_gid != original.st_gid) {
    if (::fchown(file_.Get(), original.st_uid, original.st_gid) != 0) return false;
  }
  // After the owner, which may clear the set-id bits.
  ::fchmod(file_.Get(), original.st_mode & 07777);
  if (::fstat(file_.Get(), &st) != 0) return false;
  return st.st_uid == original.st_uid && st.st_gid == original.st_gid &&
         (st.st_mode & 07777) == (original.st_mode & 07777);
}

APIRET ReplacementFile::SetAttributes(const FEA2LIST* list, ULONG* oError) {
  return SetAttributeList({nullptr, file_.Get()}, list, oError);
}

int ReplacementFile::GiveName() {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = FreshCopyName(targetName_);
    const int err = LinkUnnamed(file_.Get(), folder_.Get(), name, FileStep::kLink);
    if (err == 0) {
      tempName_ = name;
      return 0;
    }
    if (err != EEXIST) return err;
  }
  return EEXIST;
}

// One step, the system call that gives the name, so that once it has passed the file is there.
int ReplacementFile::LinkAsNewFile() {
  if (tempName_.empty()) {
    return LinkUnnamed(file_.Get(), folder_.Get(), targetName_, FileStep::kLinkNewFile);
  }
  if (AtStep(FileStep::kLinkNewFile, [&] {
        return ::renameat2(folder_.Get(), tempName_.c_str(), folder_.Get(), targetName_.c_str(),
                           RENAME_NOREPLACE);
      }) == 0) {
    tempName_.clear();
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // Without a rename that refuses to replace, a second link does the same.
  if (::linkat(folder_.Get(), tempName_.c_str(), folder_.Get(), targetName_.c_str(), 0) != 0) {
    return errno;
  }
  return 0;
}

int ReplacementFile::Commit() {
  if (AtStep(FileStep::kFlush, [&] { return ::fsync(file_.Get()); }) != 0) return errno;
  RunBeforeReplaceHook();
  if (newFile_) {
    if (const int err = LinkAsNewFile(); err != 0) return err;
  } else {
    if (tempName_.empty()) {
      if (const int err = GiveName(); err != 0) return err;
    }
    if (AtStep(FileStep::kRename, [&] {
          return ::renameat(folder_.Get(), tempName_.c_str(), folder_.Get(), targetName_.c_str());
        }) != 0) {
      return errno;
    }
    tempName_.clear();
  }
  // The new version is in place; a folder that cannot be flushed does not undo it.
  AtStep(FileStep::kFlush, [&] { return ::fsync(folder_.Get()); });
  file_.Reset();
  return 0;
}

}  // namespace os
