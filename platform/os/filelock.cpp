#include "platform/os/filelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace os {

std::optional<FileLock> FileLock::TryTake(const std::filesystem::path& path, bool create) {
  const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0);
  UniqueFd fd(::open(path.c_str(), flags, 0600));
  if (!fd.Valid() || ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return std::nullopt;
  // Another holder may have removed the name between the open and the lock: a lock on a file
  // that no longer has the name guards nothing.
  struct stat held {};
  struct stat named {};
  if (::fstat(fd.Get(), &held) != 0 || ::stat(path.c_str(), &named) != 0 ||
      held.st_dev != named.st_dev || held.st_ino != named.st_ino)
    return std::nullopt;
  return FileLock(path, std::move(fd));
}

void FileLock::RemoveAndRelease() {
  if (!fd_.Valid()) return;
  ::unlink(path_.c_str());
  fd_.Reset();
}

}  // namespace os
