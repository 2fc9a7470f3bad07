#include "platform/os/openfilelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <mutex>

#include "platform/os/uniquefd.h"

namespace os {
namespace {

// A lock of the whole open file, not of a byte range: closing another descriptor of the same
// file, as every read of it does, leaves it held.
struct HeldLock {
  std::mutex mutex;
  UniqueFd file;
};

HeldLock& Held() {
  static HeldLock held;
  return held;
}

}  // namespace

OpenFileLock LockOpenFile(const char* path) {
  HeldLock& held = Held();
  std::lock_guard lock(held.mutex);
  held.file.Reset();
  UniqueFd file(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (!file.Valid() || ::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return OpenFileLock::kUnavailable;
  }
  if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
    return errno == EWOULDBLOCK ? OpenFileLock::kHeldElsewhere : OpenFileLock::kUnavailable;
  }
  held.file = std::move(file);
  return OpenFileLock::kHeld;
}

void UnlockOpenFile() {
  HeldLock& held = Held();
  std::lock_guard lock(held.mutex);
  held.file.Reset();
}

}  // namespace os
