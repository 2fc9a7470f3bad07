#include "platform/os/opentarget.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/os/dosfile.h"
#include "platform/os/errnomap.h"
#include "platform/os/faulthook.h"

namespace os {
namespace {

// Each round loses only to another process creating or removing the file in between.
constexpr int kRounds = 100;

// The descriptor blocks again once it is open, as reads and writes of a pipe expect.
bool Opened(UniqueFd& fd, int rc) {
  fd.Reset(rc);
  if (!fd.Valid()) return false;
  const int flags = ::fcntl(fd.Get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
  return true;
}

}  // namespace

APIRET OpenTarget(const std::string& path, ULONG fsOpenFlags, int access, mode_t createMode,
                  bool createAtName, OpenedTarget* out) {
  const bool createIfNew = (fsOpenFlags & 0xF0u) == OPEN_ACTION_CREATE_IF_NEW;
  const bool failIfExists = (fsOpenFlags & 0x0Fu) == OPEN_ACTION_FAIL_IF_EXISTS;
  const int flags = access | O_CLOEXEC | O_NONBLOCK;
  for (int round = 0; round < kRounds; ++round) {
    if (createIfNew && createAtName) {
      if (Opened(out->fd, AtStep(FileStep::kOpen, [&] {
                   return ::open(path.c_str(), flags | O_CREAT | O_EXCL, createMode);
                 }))) {
        out->created = true;
        return NO_ERROR;
      }
      // Creating fails with ENOENT only when a folder on the way is missing.
      if (errno == ENOENT) return ERROR_PATH_NOT_FOUND;
      if (errno != EEXIST) return ApiretFromErrno(errno, ERROR_OPEN_FAILED);
      if (failIfExists) return ERROR_OPEN_FAILED;
    }
    if (Opened(out->fd, AtStep(FileStep::kOpen, [&] { return ::open(path.c_str(), flags); }))) {
      if (createIfNew && !createAtName && failIfExists) {
        out->fd.Reset();
        return ERROR_OPEN_FAILED;
      }
      out->created = false;
      return NO_ERROR;
    }
    if (errno != ENOENT) return ApiretFromErrno(errno, ERROR_OPEN_FAILED);
    if (!createIfNew) return ERROR_OPEN_FAILED;
    if (!createAtName) {
      out->created = true;
      return NO_ERROR;
    }
  }
  return ERROR_OPEN_FAILED;
}

}  // namespace os
