/*
 * Serves one handle under its mutex, reading and writing either a direct descriptor or a new
 * version. Writes to a version reach the file only when Close commits it, which happens if bytes
 * were written or the version was marked changed at construction. The first incomplete write to a
 * version is kept in failure_, which refuses later writes and makes Close drop the version.
 */
#include "platform/os/openfile.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/os/errnomap.h"
#include "platform/os/faulthook.h"

namespace os {

OpenFile::OpenFile(UniqueFd direct, Access access) : access_(access), direct_(std::move(direct)) {}

OpenFile::OpenFile(std::unique_ptr<NewVersion> version, Access access, bool changed)
    : access_(access), version_(std::move(version)), changed_(changed) {}

int OpenFile::Fd() const {
  return version_ ? version_->Fd() : direct_.Get();
}

APIRET OpenFile::Read(void* buffer, ULONG cb, ULONG* actual) {
  std::lock_guard lock(mutex_);
  *actual = 0;
  if (Fd() < 0) return ERROR_INVALID_HANDLE;
  if (!access_.read) return ERROR_ACCESS_DENIED;
  auto* bytes = static_cast<char*>(buffer);
  ULONG done = 0;
  APIRET rc = NO_ERROR;
  while (done < cb) {
    const ssize_t n = ::read(Fd(), bytes + done, cb - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      rc = ApiretFromErrno(errno, ERROR_READ_FAULT);
      break;
    }
    // End of file is no error: the caller sees it as *actual below cb.
    if (n == 0) break;
    done += static_cast<ULONG>(n);
  }
  *actual = done;
  return rc;
}

APIRET OpenFile::Write(const void* buffer, ULONG cb, ULONG* actual) {
  std::lock_guard lock(mutex_);
  *actual = 0;
  if (Fd() < 0) return ERROR_INVALID_HANDLE;
  if (!access_.write) return ERROR_ACCESS_DENIED;
  if (failure_ != NO_ERROR) return failure_;
  const auto* bytes = static_cast<const char*>(buffer);
  ULONG wanted = cb;
  APIRET rc = NO_ERROR;
  if (const auto fault = TakeWriteFault()) {
    if (*fault == WriteFault::kFail) {
      wanted = 0;
      rc = ERROR_DISK_FULL;
    } else {
      wanted = cb / 2;
    }
  }
  ULONG done = 0;
  while (done < wanted) {
    const ssize_t n =
        AtStep(FileStep::kWrite, [&] { return ::write(Fd(), bytes + done, wanted - done); });
    if (n < 0) {
      if (errno == EINTR) continue;
      rc = ApiretFromErrno(errno, ERROR_WRITE_FAULT);
      break;
    }
    done += static_cast<ULONG>(n);
  }
  *actual = done;
  if (done > 0) changed_ = written_ = true;
  // A short write can leave rc at NO_ERROR: with cb 10 and wanted halved to 5, the call succeeds
  // with *actual 5, yet a version gets ERROR_WRITE_FAULT here and is not committed.
  if (done < cb && version_) failure_ = rc != NO_ERROR ? rc : ERROR_WRITE_FAULT;
  return rc;
}

APIRET OpenFile::Close() {
  std::lock_guard lock(mutex_);
  if (!version_) return ApiretFromErrno(direct_.Close(), ERROR_WRITE_FAULT);
  // The local now owns the version, so each return before Commit destroys it uncommitted.
  auto version = std::move(version_);
  if (failure_ != NO_ERROR) return failure_;
  if (!changed_) return NO_ERROR;
  const int err = version->Commit();
  // A new file that another program made first is left to it when this handle wrote nothing.
  if (err == EEXIST && !written_) return NO_ERROR;
  return ApiretFromErrno(err, ERROR_WRITE_FAULT);
}

int OpenFile::Stat(struct stat* st) {
  std::lock_guard lock(mutex_);
  return ::fstat(Fd(), st) == 0 ? 0 : errno;
}

}  // namespace os
