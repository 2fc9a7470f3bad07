#include "platform/os/openfile.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/os/errnomap.h"
#include "platform/os/faulthook.h"

namespace os {

OpenFile::OpenFile(UniqueFd direct, Access access) : access_(access), direct_(std::move(direct)) {}

OpenFile::OpenFile(std::unique_ptr<ReplacementFile> replacement, Access access, bool changed)
    : access_(access), replacement_(std::move(replacement)), changed_(changed) {}

int OpenFile::Fd() const {
  return replacement_ ? replacement_->Fd() : direct_.Get();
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
  if (done > 0) changed_ = true;
  if (done < cb && replacement_) failure_ = rc != NO_ERROR ? rc : ERROR_WRITE_FAULT;
  return rc;
}

APIRET OpenFile::Close() {
  std::lock_guard lock(mutex_);
  if (!replacement_) return ApiretFromErrno(direct_.Close(), ERROR_WRITE_FAULT);
  auto replacement = std::move(replacement_);
  if (failure_ != NO_ERROR) return failure_;
  if (!changed_) return NO_ERROR;
  return ApiretFromErrno(replacement->Commit(), ERROR_WRITE_FAULT);
}

}  // namespace os
