#include "platform/os/filelock.h"

#include <fcntl.h>
#include <sys/file.h>

namespace os {

std::optional<FileLock> FileLock::TryTake(const std::filesystem::path& path, bool create) {
  const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0);
  UniqueFd fd(::open(path.c_str(), flags, 0600));
  if (!fd.Valid() || ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return std::nullopt;
  return FileLock(path, std::move(fd));
}

void FileLock::RemoveAndRelease() {
  if (!fd_.Valid()) return;
  ::unlink(path_.c_str());
  fd_.Reset();
}

}  // namespace os
