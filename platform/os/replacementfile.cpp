#include "platform/os/replacementfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>

#include "platform/os/faulthook.h"
#include "platform/os/linktarget.h"

namespace os {
namespace {

constexpr int kNameAttempts = 100;
// Leaves room for the prefix and suffix within the usual 255-byte limit on a name.
constexpr std::size_t kMaxStem = 200;

// A hidden name beside the target that no other save picks: a later save never trips over the
// copy of one that was killed.
std::string FreshTempName(const std::string& targetName) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string name = "." + targetName.substr(0, kMaxStem) + ".";
  std::uint64_t bits = random();
  for (int i = 0; i < 12; ++i, bits >>= 4)
    name += kDigits[bits & 15u];
  return name + ".tmp";
}

bool NoUnnamedFiles(int err) {
  return err == EOPNOTSUPP || err == EISDIR || err == EINVAL;
}

}  // namespace

ReplacementFile::~ReplacementFile() {
  if (!tempName_.empty()) ::unlinkat(folder_.Get(), tempName_.c_str(), 0);
}

int ReplacementFile::Create(const std::string& target, mode_t mode) {
  const std::string folder = FolderOf(target);
  targetName_ = NameOf(target);
  folder_.Reset(AtStep(FileStep::kOpen,
                       [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
  // A folder that may be searched but not listed still takes the copy; only its flush is lost.
  if (!folder_.Valid()) folder_.Reset(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder_.Valid()) return errno;

  if (!NamedReplacementFilesForced()) {
    file_.Reset(AtStep(FileStep::kOpen, [&] {
      return ::openat(folder_.Get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    }));
    if (!file_.Valid() && !NoUnnamedFiles(errno)) return errno;
  }
  for (int attempt = 0; !file_.Valid() && attempt < kNameAttempts; ++attempt) {
    const std::string name = FreshTempName(targetName_);
    file_.Reset(AtStep(FileStep::kOpen, [&] {
      return ::openat(folder_.Get(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }));
    if (file_.Valid()) {
      tempName_ = name;
    } else if (errno != EEXIST) {
      return errno;
    }
  }
  if (!file_.Valid()) return EEXIST;
  // Some file systems keep no permissions of their own; the copy then has what they give.
  ::fchmod(file_.Get(), mode);
  return 0;
}

int ReplacementFile::GiveName() {
  const std::string self = "/proc/self/fd/" + std::to_string(file_.Get());
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = FreshTempName(targetName_);
    int rc = AtStep(FileStep::kLink, [&] {
      return ::linkat(AT_FDCWD, self.c_str(), folder_.Get(), name.c_str(), AT_SYMLINK_FOLLOW);
    });
    if (rc != 0 && errno == ENOENT) {
      rc = AtStep(FileStep::kLink, [&] {
        return ::linkat(file_.Get(), "", folder_.Get(), name.c_str(), AT_EMPTY_PATH);
      });
    }
    if (rc == 0) {
      tempName_ = name;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

int ReplacementFile::Commit() {
  if (AtStep(FileStep::kFlush, [&] { return ::fsync(file_.Get()); }) != 0) return errno;
  RunBeforeReplaceHook();
  if (tempName_.empty()) {
    if (const int err = GiveName(); err != 0) return err;
  }
  if (AtStep(FileStep::kRename, [&] {
        return ::renameat(folder_.Get(), tempName_.c_str(), folder_.Get(), targetName_.c_str());
      }) != 0) {
    return errno;
  }
  tempName_.clear();
  // The rename itself is done; a folder that cannot be flushed does not undo it.
  AtStep(FileStep::kFlush, [&] { return ::fsync(folder_.Get()); });
  file_.Reset();
  return 0;
}

}  // namespace os
